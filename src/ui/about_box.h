#pragma once

#include <QWidget>

#include "help/about.h"

class QPushButton;

namespace velmora::ui {

class MainWindow;

// The about box `apropos`: version, author and e-mail, and three buttons that open the download
// page, the FAQ page and a mail to the author through the desktop.
class AboutBoxWindow : public QWidget {
    Q_OBJECT
public:
    explicit AboutBoxWindow(MainWindow& main);
    void mirror();
    QPushButton* button(AboutLink link) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    MainWindow& m_main;
    QPushButton* m_buttons[3] = {};
};

}  // namespace velmora::ui
