// Renders a page of the HTML guide with Qt's rich-text engine into a PNG, for a machine without
// a web browser: guide_preview PAGE.htm OUT.png [WIDTH]
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTextBrowser>
#include <QUrl>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    const int width = argc > 3 ? QString(argv[3]).toInt() : 1000;
    QTextBrowser view;
    view.setSearchPaths({QFileInfo(argv[1]).absolutePath()});
    view.setSource(QUrl::fromLocalFile(QFileInfo(argv[1]).absoluteFilePath()));
    view.resize(width, 800);
    view.document()->setTextWidth(width - 20);
    const int height = static_cast<int>(view.document()->size().height()) + 20;
    view.resize(width, std::min(height, 4000));
    QImage image(view.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    view.render(&image);
    return image.save(argv[2]) ? 0 : 1;
}
