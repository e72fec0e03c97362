// The start-up benchmark's peer: about the least a Qt dialog with a menu bar,
// a toolbar and a status bar can be. Its start-up is measured as the
// program's is (FirstPaintProbe.cpp).

#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* menus = new QMenuBar(&dialog);
    QMenu* file = menus->addMenu(QStringLiteral("&File"));
    QAction* open = file->addAction(dialog.style()->standardIcon(QStyle::SP_DialogOpenButton), QStringLiteral("&Open"));
    QAction* save = file->addAction(dialog.style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("&Save"));
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"), &dialog, &QDialog::reject);
    menus->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    layout->setMenuBar(menus);
    auto* tools = new QToolBar(&dialog);
    tools->addAction(open);
    tools->addAction(save);
    layout->addWidget(tools);
    layout->addStretch();
    auto* status = new QStatusBar(&dialog);
    status->showMessage(QStringLiteral("Ready"));
    layout->addWidget(status);
    // About the main window's size, so that both paint the same area.
    dialog.resize(854, 542);
    return dialog.exec();
}
