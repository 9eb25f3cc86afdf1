#pragma once

// What the two start-up programs share: they end as soon as their main window has been painted
// for the first time, and say how many shared libraries the process had loaded by then.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QSet>
#include <QWidget>
#include <cstdio>

namespace startup {

// The shared objects mapped into this process, each counted once whatever its mappings.
inline int loadedLibraries() {
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly)) return -1;
    QSet<QByteArray> paths;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash < 0) continue;
        const QByteArray path = line.mid(slash);
        if (path.contains(".so")) paths.insert(path);
    }
    return static_cast<int>(paths.size());
}

// Ends the program at the first paint of `widget`, after printing the library count.
class QuitWhenPainted : public QObject {
public:
    explicit QuitWhenPainted(QWidget* widget) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            std::printf("libraries: %d\n", loadedLibraries());
            std::fflush(stdout);
            QCoreApplication::quit();
        }
        return false;
    }

private:
    bool m_done = false;
};

}  // namespace startup
