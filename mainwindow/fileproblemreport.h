// Tells the player about a failed data-file operation, once per action of the player.
#pragma once

#include "stagefile/status.h"

class QWidget;

class FileProblemReport {
public:
    explicit FileProblemReport(QWidget *window) : window_(window) {}

    // One action of the player (a click, a menu command, a stage start): however many operations fail
    // within it, and however deeply its batches nest, one box tells of the first failure.
    class Batch {
    public:
        explicit Batch(FileProblemReport &report);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        FileProblemReport &report_;
    };

    // True when status is a success; otherwise the player is told (unless this batch already told).
    bool check(const stagefile::Status &status);
    // Whether an operation of the current batch has failed.
    bool failed() const { return failed_; }

private:
    QWidget *window_;
    int depth_ = 0;
    bool failed_ = false;
};
