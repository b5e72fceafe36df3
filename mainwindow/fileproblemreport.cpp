// Tells the player about a failed data-file operation, once per action of the player.
#include "mainwindow/fileproblemreport.h"

#include "mainwindow/programmessage.h"

FileProblemReport::Batch::Batch(FileProblemReport &report) : report_(report)
{
    if (report_.depth_++ == 0)
        report_.failed_ = false;
}

FileProblemReport::Batch::~Batch() { --report_.depth_; }

bool FileProblemReport::check(const stagefile::Status &status)
{
    if (status.ok())
        return true;
    const Batch batch(*this); // a call outside every batch is an action of its own
    if (!failed_) {
        failed_ = true;
        showProgramMessage(QMessageBox::Warning, status.message(), window_);
    }
    return false;
}
