#pragma once

#include <QLineEdit>

namespace ui {

// A shown box (see shownBox) for a status or a window's closing words, of
// any length: it asks its layout for room for its whole text, widens its
// shown window for it as far as the screen allows, shows the text from its
// start when the room is still less, and holds the whole text in its tooltip.
class StatusBox : public QLineEdit {
    Q_OBJECT
public:
    explicit StatusBox(QWidget* parent = nullptr);
    QSize sizeHint() const override;

private:
    void makeRoom();
};
StatusBox* statusBox(QWidget* parent, const QString& name);

} // namespace ui
