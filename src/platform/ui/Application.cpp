#include "platform/ui/Application.h"

#include "platform/db/Error.h"
#include "platform/ui/Guard.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        caught(receiver, event, db::errorText(e));
    } catch (...) {
        caught(receiver, event, u"Error inesperado."_s);
    }
    return false;
}

QString Application::actionName(const QObject* receiver, const QEvent* event) {
    QStringList partes;
    if (const auto* w = qobject_cast<const QWidget*>(receiver)) {
        if (const QWidget* ventana = w->window(); ventana && ventana != w) {
            partes << ventana->objectName();
        }
    }
    if (receiver) {
        partes << (receiver->objectName().isEmpty()
                       ? QString::fromLatin1(receiver->metaObject()->className())
                       : receiver->objectName());
    }
    if (event) {
        const char* tipo = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
        partes << (tipo ? QString::fromLatin1(tipo) : QString::number(int(event->type())));
    }
    return partes.join(u'/');
}

void Application::caught(const QObject* receiver, const QEvent* event, const QString& text) {
    const QString accion = actionName(receiver, event);
    if (!log_.isEmpty()) {
        QDir().mkpath(QFileInfo(log_).absolutePath());
        QFile f(log_);
        if (f.open(QIODevice::Append | QIODevice::Text)) {
            const QString linea = QDateTime::currentDateTime().toString(Qt::ISODate) + u'\t' +
                                  accion + u'\t' + text + u'\n';
            f.write(linea.toUtf8());
        }
    }
    if (showing_ || !dialogs_) {
        // A second error while the first is on screen goes to the log only.
        qWarning().noquote() << accion << text;
        return;
    }
    showing_ = true;
    try {
        showError(dialogs_, text);
    } catch (...) {
    }
    showing_ = false;
}

} // namespace ui
