#pragma once

#include <QLineEdit>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

// A window that asks for a lookup: its name and its code boxes.
struct Llamador {
    QWidget w;
    Llamador(const QString& nombre, const QStringList& cajas) {
        w.setObjectName(nombre);
        auto* v = new QVBoxLayout(&w);
        for (const QString& c : cajas) {
            auto* e = new QLineEdit(&w);
            e->setObjectName(c);
            v->addWidget(e);
        }
        w.show();
    }
    QLineEdit* caja(const QString& nombre) { return w.findChild<QLineEdit*>(nombre); }
    QString texto(const QString& nombre) { return caja(nombre)->text(); }
};
