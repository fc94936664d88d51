#include "platform/ui/QtDialogs.h"

#include "platform/ui/FileFilter.h"
#include "platform/ui/FormBehaviour.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

QMessageBox::Icon qtIcon(Icon icon) {
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// A text taller than the screen has room for scrolls inside the box, so the
// box and its buttons stay on the screen.
void fitToScreen(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(u"qt_msgbox_label"_s);
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    QScreen* screen = box.parentWidget() ? box.parentWidget()->screen() : box.screen();
    if (!label || !grid || !screen) {
        return;
    }
    const QRect room = screen->availableGeometry();
    // The title bar, the buttons and the box's margins take the rest.
    const int tallest = std::max(120, room.height() - 220);
    const int widest = std::max(240, std::min(640, room.width() - 200));
    label->setWordWrap(true);
    const int width = std::min(widest, label->sizeHint().width());
    const int height = label->heightForWidth(width);
    if (height <= tallest) {
        return;
    }
    const int at = grid->indexOf(label);
    int row = 0, column = 0, rows = 1, columns = 1;
    grid->getItemPosition(at, &row, &column, &rows, &columns);
    grid->removeWidget(label);
    auto* scroll = new QScrollArea(&box);
    scroll->setObjectName(u"Desplazamiento"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    scroll->setWidget(label);
    scroll->setMinimumSize(widest + scroll->verticalScrollBar()->sizeHint().width(), tallest);
    scroll->setMaximumHeight(tallest);
    grid->addWidget(scroll, row, column, rows, columns);
}

} // namespace

Answer QtDialogs::message(const QString& text, Buttons buttons, Icon icon, const QString& title) {
    return show(text, buttons, icon, title, std::nullopt);
}

Answer QtDialogs::destructive(const QString& text, Icon icon, const QString& title) {
    return show(text, Buttons::YesNo, icon, title, Answer::No);
}

Answer QtDialogs::show(const QString& text, Buttons buttons, Icon icon, const QString& title,
                       std::optional<Answer> defaultAnswer) {
    QMessageBox box(qtIcon(icon), title, text, QMessageBox::NoButton, QApplication::activeWindow());
    struct Choice {
        QPushButton* button;
        Answer answer;
    };
    QList<Choice> choices;
    auto add = [&](const QString& caption, QMessageBox::ButtonRole role, Answer answer) {
        choices.append(Choice{box.addButton(caption, role), answer});
    };
    switch (buttons) {
    case Buttons::Ok:
        add(u"Aceptar"_s, QMessageBox::AcceptRole, Answer::Ok);
        break;
    case Buttons::OkCancel:
        add(u"Aceptar"_s, QMessageBox::AcceptRole, Answer::Ok);
        add(u"Cancelar"_s, QMessageBox::RejectRole, Answer::Cancel);
        break;
    case Buttons::YesNo:
        add(u"Sí"_s, QMessageBox::YesRole, Answer::Yes);
        add(u"No"_s, QMessageBox::NoRole, Answer::No);
        break;
    case Buttons::YesNoCancel:
        add(u"Sí"_s, QMessageBox::YesRole, Answer::Yes);
        add(u"No"_s, QMessageBox::NoRole, Answer::No);
        add(u"Cancelar"_s, QMessageBox::RejectRole, Answer::Cancel);
        break;
    case Buttons::YesNoDefaultNo:
        add(u"Sí"_s, QMessageBox::YesRole, Answer::Yes);
        add(u"No"_s, QMessageBox::NoRole, Answer::No);
        break;
    }
    QPushButton* byDefault =
        buttons == Buttons::YesNoDefaultNo ? choices.last().button : choices.first().button;
    for (const auto& c : choices) {
        if (defaultAnswer && c.answer == *defaultAnswer) {
            byDefault = c.button;
        }
    }
    box.setDefaultButton(byDefault);
    fitToScreen(box);
    // The box sizes itself to its text; a short text would cut the title.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(titleBarWidth(title), 0, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
    for (const auto& c : choices) {
        if (box.clickedButton() == c.button) {
            return c.answer;
        }
    }
    return Answer::Cancel;
}

QString QtDialogs::input(const QString& prompt, const QString& title, const QString& defaultText,
                         bool masked) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setOkButtonText(u"Aceptar"_s);
    dialog.setCancelButtonText(u"Cancelar"_s);
    if (QLayout* layout = dialog.layout()) {
        layout->addItem(new QSpacerItem(titleBarWidth(title), 0, QSizePolicy::Fixed));
    }
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

QString QtDialogs::openFile(const QString& title, const QString& filter,
                            const QString& initialFolder) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, initialFolder,
                                        qtFileFilter(filter));
}

QString QtDialogs::saveFile(const QString& title, const QString& filter,
                            const QString& initialFolder, const QString& defaultName) {
    QString start = initialFolder;
    if (!defaultName.isEmpty()) {
        start = initialFolder.isEmpty() ? defaultName : QDir(initialFolder).filePath(defaultName);
    }
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, start,
                                        qtFileFilter(filter));
}

} // namespace ui
