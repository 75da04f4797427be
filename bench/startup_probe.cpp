// Linked into the start-up executables: as soon as the application object
// exists it watches for the first paint of a window (the launcher, or the
// minimal window), prints the monotonic clock and the CPU time the process
// has used (all its threads) at that moment, and quits. The program it is
// linked with stays unchanged.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

class FirstWindowPaint : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!FDone && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow()) {
            FDone = true;
            timespec ts{}, cpu{};
            clock_gettime(CLOCK_MONOTONIC, &ts);
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
            std::printf("first-paint-ns %lld cpu-ns %lld\n", (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec,
                        (long long)cpu.tv_sec * 1000000000LL + cpu.tv_nsec);
            std::fflush(stdout);
            // Queued: also works if the paint came before the loop started.
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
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
