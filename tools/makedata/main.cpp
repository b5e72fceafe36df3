// makedata: writes a complete data file of 300 fresh stages, the generator seeded with 1.
#include "puzzle/board.h"
#include "puzzle/random.h"
#include "stagefile/record.h"
#include "stagefile/stagefile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "makedata: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a complete data file of 300 stages."));
    parser.addHelpOption();
    const QCommandLineOption keepExisting(QStringLiteral("keep-existing"),
                                          QStringLiteral("Leave FILE untouched when it exists."));
    parser.addOption(keepExisting);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The data file to write."));
    parser.process(app);
    // process() ends the program itself for the help option or an unknown one, and showHelp() does
    // not return either, so front() below has an element to read.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    const QString target = parser.positionalArguments().front();
    const bool keep = parser.isSet(keepExisting);
    if (keep && QFileInfo::exists(target))
        return 0;

    // Written beside the target and renamed into place, so an interrupted run leaves no half file.
    QTemporaryFile temporary(target + QStringLiteral(".XXXXXX"));
    // open() creates the file and settles its unique name. It stays on disk after close(), so
    // MakeAllProblems can be given that name to write to.
    if (!temporary.open())
        return fail(
            QStringLiteral("cannot create a temporary file beside %1: %2").arg(target, temporary.errorString()));
    temporary.close();

    puzzle::Random random(1);
    puzzle::Board Prob;
    stagefile::StageRecord ProbRec;
    if (const stagefile::Status made = stagefile::MakeAllProblems(temporary.fileName(), ProbRec, Prob, random);
        !made.ok())
        return fail(made.message());
    // QTemporaryFile creates its file for the owner alone. Widening the mode to 0644 before the
    // rename means the target never appears under its final name with the narrower one.
    temporary.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);

    // With keep set, a target that turned up during the run still counts as success and gives exit
    // code 0.
    if (keep) {
        // QFile::rename never replaces a file, so one placed meanwhile is kept as well.
        if (!QFile::rename(temporary.fileName(), target))
            return QFileInfo::exists(target) ? 0 : fail(QStringLiteral("cannot place %1").arg(target));
    } else if (std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(target).constData())
               != 0) {
        return fail(QStringLiteral("cannot replace %1").arg(target));
    }
    // Switched off only after a successful rename, when the old name is no longer ours to delete.
    // The failing returns above rely on the destructor to remove the temporary file.
    temporary.setAutoRemove(false);
    return 0;
}
