// The four record operations on "TazmirC.DAT"; each opens the file, does its one record and closes it.
#pragma once

#include "record.h"
#include "status.h"

#include "puzzle/board.h"
#include "puzzle/random.h"

#include <QString>

#include <cstdint>

namespace stagefile {

inline constexpr char DataFileName[] = "TazmirC.DAT";

// AppPath + "/" + name.
QString fileInProgramDirectory(const QString &AppPath, const QString &name);

// Whether a flag write goes to the disk before the file is closed, so that it survives a power loss. A run of
// writes syncs only its last: a sync stores every earlier write of the file with it.
enum class Sync { BeforeClose, WithALaterWrite };

class StageFile {
public:
    // ProbRec is the program's one record buffer: every operation leaves the record it read in it.
    StageFile(QString path, StageRecord &ProbRec);

    // At start-up: the file exists, opens for reading and writing, and holds all 300 records.
    // Creates nothing and changes nothing.
    Status checkUsable() const;

    // Reads the record of the stage into ProbRec and copies its 45 cells, trimmed, into Prob.
    Status GetProblem(std::int16_t GT, std::int16_t GL, std::int16_t GS, puzzle::Board &Prob);
    // Reads the record into ProbRec; Cleared is its flag as stored.
    Status DataFileCheck(std::int16_t GT, std::int16_t GL, std::int16_t GS, std::int16_t &Cleared);
    // Read the record into ProbRec, set its flag to -1 or 0 and store it; only bytes 120..121 change.
    // A solve is always synced.
    Status WriteDataTrue(std::int16_t GT, std::int16_t GL, std::int16_t GS);
    Status WriteDataFalse(std::int16_t GT, std::int16_t GL, std::int16_t GS, Sync sync);

private:
    Status readRecord(int n);
    Status writeFlag(int n, std::int16_t Cleared, Sync sync);

    QString path_;
    StageRecord &ProbRec_;
};

// Writes all 300 records with fresh boards, every flag 0, keeping the file open throughout.
// Afterwards Prob and ProbRec hold the board of record 300.
Status MakeAllProblems(const QString &path, StageRecord &ProbRec, puzzle::Board &Prob, puzzle::Random &random);

} // namespace stagefile
