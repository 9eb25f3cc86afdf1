#pragma once

#include <QSize>
#include <QTemporaryDir>
#include <memory>

#include "ui/main_window.h"

namespace velmora::test {

// The main window as the program opens it, its settings file in `dir`, loaded and shown at
// `size`; the caller waits for it to be exposed.
inline std::unique_ptr<ui::MainWindow> shownMainWindow(const QTemporaryDir& dir,
                                                       QSize size = QSize(1200, 800)) {
    auto window = std::make_unique<ui::MainWindow>(iniLocationIn(dir.path().toStdString()));
    window->load();
    window->resize(size);
    window->show();
    return window;
}

}  // namespace velmora::test
