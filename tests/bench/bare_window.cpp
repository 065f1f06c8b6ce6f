// The yardstick for a program's start: a plain Qt window of the control window's size with one line
// of text, and nothing else. The text matters: Qt sets up its fonts when a window that shows text is
// laid out, before it is mapped, and every program pays that as well. Started the same way as the
// programs, this shows what Qt and the X server cost by themselves.

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("bare");
    auto* column = new QVBoxLayout(&window);
    column->addWidget(new QLabel("bare", &window));
    window.resize(210, 176);
    window.show();
    return QApplication::exec();
}
