/*
 * Collects a member, a club and a race, and exports that race to the chosen destination. Leaving
 * the member box fills in the member's name and club, and leaving the race box checks the race and
 * enables Command1. The base class supplies the list, the progress bar and the closing text, and
 * alEntrar and alSalir route its focus notices to the handlers here. The trimmed keys lics and
 * clus are kept between those handlers and go into the request next to the raw text of the boxes.
 */
#include "exchange/export/Mconsoc.h"

#include "core/ProgramState.h"
#include "exchange/export/Salida.h"
#include "exchange/utilities/Controles.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/fs/Files.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace exportar {

Mconsoc::Mconsoc(ProgramState& state, QWidget* parent)
    : VentanaExportacion(state, Nombre, u"Mandar Concursos al Socio"_s, parent) {
    auto* raiz = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    raiz->addLayout(arriba, 1);
    auto* izquierda = new QVBoxLayout;
    arriba->addLayout(izquierda, 3);
    QGroupBox* Frame1 = ui::groupBox(this, u"&Codigo del Socio,Club y Concurso"_s, u"Frame1"_s);
    izquierda->addWidget(Frame1);
    auto* cajas = new QGridLayout(Frame1);
    // Builds one grid row of label, code box and name box. The two box pointers are taken by
    // reference, so each call also sets the members passed to it, which are null until then.
    const auto fila = [&](int n, const QString& titulo, QLineEdit*& codigo, const QString& nombre,
                          int ancho, QLineEdit*& mostrado, const QString& nombreMostrado) {
        codigo = utilities::cajaCodigo(Frame1, nombre, ancho);
        mostrado = ui::shownBox(Frame1, nombreMostrado);
        QLabel* l = ui::label(Frame1, titulo);
        l->setBuddy(codigo);
        cajas->addWidget(l, n, 0);
        cajas->addWidget(codigo, n, 1);
        cajas->addWidget(mostrado, n, 2);
    };
    fila(0, u"Socio"_s, Text4, u"Text4"_s, 10, Text6, u"Text6"_s);
    // The member's name whole, as long as its field (50 characters) holds.
    Text6->setMinimumWidth(Text6->fontMetrics().horizontalAdvance(QString(50, u'X')) + 12);
    fila(1, u"Club"_s, Text5, u"Text5"_s, 5, Text7, u"Text7"_s);
    fila(2, u"Concurso"_s, Text1, u"Text1"_s, 6, Text2, u"Text2"_s);
    cajas->setColumnStretch(2, 1);
    auto* destino = new QHBoxLayout;
    izquierda->addLayout(destino);
    Combo1 = ui::comboBox(this, u"Combo1"_s, true);
    Combo1->addItems(unidades());
    Combo1->setCurrentText(u"A:"_s);
    Combo1->setMinimumWidth(Combo1->fontMetrics().horizontalAdvance(u'W') * 16);
    QLabel* Label1 = ui::label(this, u"Grabar En"_s, u"Label1"_s);
    Label1->setBuddy(Combo1);
    destino->addWidget(Label1);
    destino->addWidget(Combo1, 1);
    destino->addWidget(Text3, 1);
    izquierda->addStretch(1);
    arriba->addWidget(List1, 2);

    raiz->addWidget(ProgressBar1);
    Command1 = ui::button(this, u"&Aceptar"_s, u"Command1"_s);
    Command2 = ui::button(this, u"&Salir"_s, u"Command2"_s);
    raiz->addLayout(filaBotones({Command1, Command2}));
    Command1->setEnabled(false);
    const QList<QWidget*> orden{Text4, Text5, Text1, Text2, Command1, Command2,
                                Text3, List1, Text6, Text7, Combo1};
    ordenTab(orden);

    ui::Dialogs* d = s.services.dialogs;
    ui::onClicked(Command1, d, [this] { Command1_Click(); });
    // Emptying Text1 first means that a later Text1_LostFocus returns at its empty test, with no
    // race lookup or notice on the way out.
    ui::onClicked(Command2, d, [this] {
        Text1->clear();
        salir();
    });
    // Choosing a folder from the list goes on to the licence.
    connect(Combo1, &QComboBox::activated, this, [this] { Text4->setFocus(); });
    instalar(Text1);
    // Text5 is not watched here; a club typed by hand is picked up when Text1 is left.
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text4)})
        w->installEventFilter(this);
    Text4->setFocus();
    resize(ui::twipsToPixels(10500), ui::twipsToPixels(5200));
}

void Mconsoc::alEntrar(QObject* caja) {
    if (caja == Text1)
        Text1_GotFocus();
}

// Returns the box that should keep the focus, or null to let it go. Of the two boxes, just the
// race box can refuse.
QWidget* Mconsoc::alSalir(QObject* caja) {
    if (caja == Text4)
        Text4_LostFocus();
    else if (caja == Text1)
        return Text1_LostFocus();
    return nullptr;
}

// Empty, "T" and "t" all become "T", meaning every member. A licence is trimmed on both sides of
// the comparison, so " 123 " finds a stored "123 ". The club of the member found replaces whatever
// Text5 held.
void Mconsoc::Text4_LostFocus() {
    const QString t = Text4->text();
    if (t.isEmpty() || t.trimmed().compare(u"T"_s, Qt::CaseInsensitive) == 0) {
        Text4->setText(u"T"_s);
        Text6->setText(u"Todos los Socios"_s);
        return;
    }
    lics = t.trimmed();
    db::Reader r =
        s.dbPal.read(u"select snombre, sclub from socios where trim(slicencia) = ?"_s, {lics});
    if (!r.next())
        return;
    clus = r.text(1).trimmed();
    Text6->setText(r.text(0));
    Text5->setText(clus);
    db::Reader c = s.dbPal.read(u"select cnombre from club where trim(ccodigo) = ?"_s, {clus});
    Text7->setText(c.next() ? c.text(0) : QString());
    // Setting text leaves the cursor at its end, which would scroll a long name; position 0 shows
    // its beginning.
    for (QLineEdit* e : {Text6, Text7})
        e->setCursorPosition(0);
}

void Mconsoc::Text1_GotFocus() {
    Text2->clear();
    limpiarPie();
}

QWidget* Mconsoc::Text1_LostFocus() {
    Text1->setText(Text1->text().toUpper());
    // Read before the empty test, so a club changed by hand in Text5 reaches clus even when no
    // race has been typed.
    clus = Text5->text().trimmed();
    const QString t = Text1->text();
    if (t.isEmpty())
        return nullptr;
    ui::Dialogs* d = s.services.dialogs;
    // Blanks are not the same as empty: an empty box is left quietly, while "  " gets a notice and
    // keeps the focus.
    if (t.trimmed().isEmpty()) {
        Text2->setText(u"No hay Concurso"_s);
        Command1->setEnabled(false);
        d->aviso(u"Escriba el Codigo de un concurso"_s);
        return Text1;
    }
    const std::optional<CarreraNacional> c = carreraNacional(s.dbPal, t);
    if (!c) {
        d->aviso(u" Concurso Inexistente "_s);
        Text1->clear();
        Text2->clear();
        Command1->setEnabled(false);
        return Text1;
    }
    Text2->setText(c->nombre);
    Text2->setCursorPosition(0);
    Command1->setEnabled(true);
    return nullptr;
}

void Mconsoc::Command1_Click() {
    // The values are copied before comenzar runs, so the export works on what the boxes held at
    // the click.
    const ValoresSocio v{Text1->text(), Text4->text(), Text5->text(),
                         lics,          clus,          Combo1->currentText()};
    if (!comenzar(v.destino, Disco::TrasPreguntar, Text1, ArchivosCopiados))
        return;
    // Declared outside the lambda because its messages and count are needed after the file object
    // is gone.
    Exportacion x;
    const bool escrito = grabarConAviso([&] {
        SalidaFichero fichero(s.files(), v.destino, entorno_.rutaPrograma);
        x = exportarConcursoSocio(s.dbPal, entorno_, v, progreso(), &fichero);
        // The path is known once the export has returned, so the file is finished afterwards. With
        // no race found it is not finished, yet the lambda still returns true and the messages
        // below are listed.
        if (!x.sinConcurso)
            fichero.terminar(x.ruta);
        return true;
    });
    if (!escrito)
        return;
    List1->addItems(x.mensajes);
    ArchivosCopiados += x.escritos;
    terminado(ArchivosCopiados);
    // Another run needs Text1_LostFocus to accept a race again.
    Command1->setEnabled(false);
}

} // namespace exportar
