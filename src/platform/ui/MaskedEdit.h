#pragma once

#include "platform/ui/TextMask.h"

#include <QLineEdit>

namespace ui {

// A line edit with an entry mask ("##/##/####", "##/##/##", "99-9999999",
// "##:##" or "__:__", prompt "_"). Unlike a Qt input mask, text() keeps the
// prompt characters where nothing was typed ("12/__/____"), which is what the
// program stores and compares. Typing overwrites digit places; text set from
// code is brought to the mask's shape. Without a mask it is a plain line edit.
class MaskedEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskedEdit(QWidget* parent = nullptr);
    explicit MaskedEdit(const QString& mask, QWidget* parent = nullptr, QChar prompt = u'_');

    // Sets the mask and empties the box to the blank mask.
    void setEditMask(const QString& mask, QChar prompt = u'_');
    QString editMask() const { return mask_.mask(); }
    const TextMask& textMask() const { return mask_; }

    // True while no digit has been typed.
    bool isBlank() const { return mask_.isBlank(text()); }
    // Back to the blank mask ("__/__/____").
    void clearToBlank();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void apply(const TextMask::Edit& edit);
    void conformText();

    TextMask mask_;
};

} // namespace ui
