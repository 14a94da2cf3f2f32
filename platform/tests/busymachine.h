#pragma once

#include <QObject>

// As many processes as the machine has processors, each spinning for ever, for the life of the
// object: a machine too busy to do anything on time.
class BusyMachine
{
public:
    BusyMachine();
    ~BusyMachine();
    Q_DISABLE_COPY_MOVE(BusyMachine)

    // Every spinning process started.
    bool isBusy() const { return m_busy; }

private:
    QObject m_processes;
    bool m_busy = true;
};
