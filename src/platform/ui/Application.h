#pragma once

#include <QApplication>
#include <QString>

namespace ui {

class Dialogs;

// The program's application object. Its notify() is the last net under the
// guards of the windows: an exception an event handler lets out is caught
// here, shown with the same message as a guard shows, written with the
// action's name (the window, the control and the event) to the log file, and
// the program goes on. The guards make this rare.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    // Where the message is shown (none: only the log and the console).
    void setDialogs(Dialogs* dialogs) { dialogs_ = dialogs; }
    // The log file, in the per-user folder (none: nothing is written).
    void setLogFile(const QString& path) { log_ = path; }
    const QString& logFile() const { return log_; }

    bool notify(QObject* receiver, QEvent* event) override;

    // The name a log line gives the action an event was part of.
    static QString actionName(const QObject* receiver, const QEvent* event);

private:
    void caught(const QObject* receiver, const QEvent* event, const QString& text);

    Dialogs* dialogs_ = nullptr;
    QString log_;
    bool showing_ = false;
};

} // namespace ui
