// SPDX-License-Identifier: MIT
// Linked into the start-up executables: as soon as the application object
// exists it watches for the first paint of a window (the launcher, or the
// minimal window). Once that paint has been drawn and flushed it prints the
// monotonic clock and the CPU time the process has used (all its threads),
// and quits. The program it is linked with stays unchanged.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <ctime>

// Under callgrind the first dump of its counts is taken at the same moment
// (callgrind.out.PID.1): the instructions on the path to the first paint.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define PROBE_DUMP_STATS() CALLGRIND_DUMP_STATS_AT("first window paint done")
#else
#define PROBE_DUMP_STATS() ((void)0)
#endif

namespace {

void reportPainted()
{
    timespec ts{}, cpu{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    PROBE_DUMP_STATS();
    std::printf("first-paint-ns %lld cpu-ns %lld\n", (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec,
                (long long)cpu.tv_sec * 1000000000LL + cpu.tv_nsec);
    std::fflush(stdout);
    QCoreApplication::quit();
}

class FirstWindowPaint : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!FDone && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow()) {
            FDone = true;
            // The filter sees the paint before it is drawn; a queued call runs
            // once it has been drawn and flushed. Filters of the application
            // come before the program's own, so this is queued first.
            QMetaObject::invokeMethod(qApp, &reportPainted, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool FDone = false;
};

void installProbe()
{
    qApp->installEventFilter(new FirstWindowPaint);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
