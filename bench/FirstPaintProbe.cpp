// Linked into the start-up benchmark's children: the program's own main and
// the minimal dialog. It changes nothing they do; it watches their events
// and, once the first window other than the splash has finished its first
// paint, prints three figures on stdout and ends the process:
//
//   painted_ns=N  steady-clock time at the end of that first paint (the
//                 parent took the same clock before starting the process)
//   splash_ns=N   how long the splash was on screen, from its Show to its
//                 Hide event (0 without a splash)
//   maxrss_kb=N   peak resident memory so far (getrusage)
//
// The probe is installed from QCoreApplication's constructor, so it sees
// every event from the first one on.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

long long SteadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class FirstPaintProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !widget->isWindow())
            return false;
        const bool splash = widget->inherits("CSpalshDlg");
        if (splash && event->type() == QEvent::Show)
            m_splashShown = SteadyNanoseconds();
        else if (splash && event->type() == QEvent::Hide && m_splashShown != 0)
            m_splashTime += SteadyNanoseconds() - m_splashShown;
        else if (!splash && event->type() == QEvent::Paint && !m_painting) {
            // The window paints before its children; a zero timer fires
            // once the whole repaint, children and flush, is done.
            m_painting = true;
            QTimer::singleShot(0, this, [this] { Report(); });
        }
        return false;
    }

private:
    void Report() const
    {
        const long long painted = SteadyNanoseconds();
        rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("painted_ns=%lld splash_ns=%lld maxrss_kb=%ld\n", painted, m_splashTime, usage.ru_maxrss);
        std::fflush(stdout);
        std::_Exit(0);
    }

    long long m_splashShown = 0;
    long long m_splashTime = 0;
    bool m_painting = false;
};

void InstallProbe()
{
    QCoreApplication::instance()->installEventFilter(new FirstPaintProbe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
