/*
 * Lets the user pick a group and a release point, works out each member's distance and writes the
 * listing to a file. The point comes from a race, looked up when the cursor leaves the code box,
 * or is typed by hand. Accepting checks the boxes, recalculates listgrupo through
 * CalcularDistanciasGrupo and only then shows it through ListarGrupo. The document is made from
 * the rows on screen, so its button is enabled only after a listing with rows.
 */
#include "listings/participation/Lisconcd.h"

#include "core/ProgramState.h"
#include "listings/participation/Grupo.h"
#include "listings/participation/VentanaTemporada.h"
#include "platform/db/Database.h"
#include "platform/db/FieldReader.h"
#include "platform/fs/Destino.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Numbers.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace listados {

namespace {
const QString kCarpeta = u"C:\\Archivos de Programa\\Tirsel\\"_s;
}

Lisconcd::Lisconcd(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Listado de para la ver la distancia de los Socios de un  Grupo en un vuelo"_s);
    auto* v = new QVBoxLayout(this);
    auto* frame1 = ui::groupBox(this, {}, u"Frame1"_s);
    auto* g = new QGridLayout(frame1);
    Text1 = ui::lineEdit(frame1, u"Text1"_s, 1);
    Text1->setMaximumWidth(40);
    Text2 = ui::lineEdit(frame1, u"Text2"_s, 8);
    Text3 = ui::lineEdit(frame1, u"Text3"_s, 50);
    Text4 = ui::lineEdit(frame1, u"Text4"_s, 15);
    Text5 = ui::lineEdit(frame1, u"Text5"_s, 15);
    auto* l1 = ui::label(frame1, u"&Grupo"_s, u"Label1"_s);
    l1->setBuddy(Text1);
    g->addWidget(l1, 0, 0);
    g->addWidget(Text1, 0, 1);
    g->addWidget(ui::label(frame1, u"Codigo del Vuelo"_s, u"Label2"_s), 0, 2);
    g->addWidget(Text2, 0, 3);
    g->addWidget(Text3, 0, 4, 1, 3);
    g->addWidget(ui::label(frame1, u"Ordenada ( Y )"_s, u"Label3"_s), 1, 2);
    g->addWidget(Text4, 1, 3);
    g->addWidget(ui::label(frame1, u"Abcisa ( X)"_s, u"Label4"_s), 1, 4);
    g->addWidget(Text5, 1, 5);
    v->addWidget(frame1);
    auto* cabeza = new QHBoxLayout;
    Label5 = ui::label(this, u"Listado de Socio , Para ver el grupo"_s, u"Label5"_s);
    Label6 = ui::label(this, {}, u"Label6"_s);
    cabeza->addWidget(Label5, 1);
    cabeza->addWidget(Label6);
    v->addLayout(cabeza);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ProgressBar1->hide();
    v->addWidget(ProgressBar1);
    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    // These seven columns stand in the order of ColumnaGrupo. GrabarDocumentoGrupo copies them
    // back by position and documentoGrupo reads them by that enumeration, so the two orders must
    // change together.
    ListView1->setColumns({{u"Licencia"_s, 1765},
                           {u"Nombre"_s, 4588},
                           {u"Club"_s, 4939},
                           {u"Ordenada  "_s, 2293, Qt::AlignRight},
                           {u"Abcisa ( X )    "_s, 2293, Qt::AlignRight},
                           {u"Huso"_s, 1235, Qt::AlignRight},
                           {u"Distancia"_s, 1765, Qt::AlignRight}});
    v->addWidget(ListView1, 1);
    auto* botones = new QHBoxLayout;
    Command1 = ui::button(this, u"&Aceptar"_s, u"Command1"_s);
    Command4 = ui::button(this, u"Documento"_s, u"Command4"_s);
    Command2 = ui::button(this, u"&Imprimir"_s, u"Command2"_s);
    Command3 = ui::button(this, u"&Salir"_s, u"Command3"_s);
    for (QPushButton* b : {Command1, Command4, Command2, Command3}) {
        botones->addWidget(b);
    }
    botones->addStretch(1);
    v->addLayout(botones);
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    Command4->setEnabled(false);
    // Only these three boxes act on losing the focus: the group is put in capitals, the code looks
    // up its race and the abscissa, the last box of a typed point, opens the way to accept.
    for (QLineEdit* t : {Text1, Text2, Text5}) {
        t->installEventFilter(this);
    }
    ui::onClicked(Command1, s.services.dialogs, [this] { aceptar(); });
    ui::onClicked(Command4, s.services.dialogs, [this] { GrabarDocumentoGrupo(); });
    ui::onClicked(Command3, s.services.dialogs, [this] { reject(); });
    ui::FormBehaviour::install(this);
    resize(900, 560);
}

// Watches the focus leaving the boxes. It finishes with the base class's answer instead of true,
// because swallowing the event would keep the box from handling its own loss of focus.
bool Lisconcd::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusOut) {
        if (o == Text1) {
            Text1->setText(grupoNormalizado(Text1->text()));
        } else if (o == Text2) {
            // The guard catches database errors here, since an exception must not escape from a Qt
            // event handler.
            ui::guard(s.services.dialogs, [this] { buscarConcurso(); });
        } else if (o == Text5 && !Text4->text().isEmpty() && !Text3->text().isEmpty()) {
            // A typed point needs a name and an ordinate before the button is enabled. Whether the
            // coordinates are numbers is left to aceptar.
            Command1->setEnabled(true);
            Command1->setFocus();
        }
    }
    return QDialog::eventFilter(o, e);
}

// Fills the name and coordinates from the race's code, compared in capitals and without outer
// blanks. With no code the user is sent to the name box to type a point by hand.
void Lisconcd::buscarConcurso() {
    const QString codigo = Text2->text().trimmed().toUpper();
    if (codigo.isEmpty()) {
        Text3->setFocus();
        return;
    }
    db::Reader r = s.dbPal.read(
        u"select conombre, coordenada, coabcisa from concurso where trim(cocodigo) = ?"_s,
        {codigo});
    if (!r.next()) {
        // An unknown code clears the previous race's name and point and disables accepting, so
        // that no distances are calculated to a point that does not belong to the code shown.
        Text3->clear();
        Text4->clear();
        Text5->clear();
        Command1->setEnabled(false);
        s.services.dialogs->aviso(u"Concurso Inexistente"_s);
        Text2->setFocus();
        return;
    }
    Text3->setText(r.text(0).trimmed());
    Text4->setText(vb::CStr(r.number(1)));
    Text5->setText(vb::CStr(r.number(2)));
    Command1->setEnabled(true);
    Command1->setFocus();
}

// Checks everything before calculating, because the calculation empties listgrupo. Each failed
// check warns, puts the cursor in the box at fault and leaves the stored rows untouched.
void Lisconcd::aceptar() {
    if (!grupoValido(Text1->text())) {
        s.services.dialogs->aviso(u"Escriba el Grupo: una letra o un numero"_s);
        Text1->setFocus();
        return;
    }
    for (QLineEdit* t : {Text4, Text5}) {
        if (!vb::IsNumeric(t->text())) {
            s.services.dialogs->aviso((t == Text4 ? u"La Ordenada ( Y )"_s : u"La Abcisa ( X)"_s) +
                                      u" no es un numero"_s);
            t->setFocus();
            return;
        }
    }
    CalcularDistanciasGrupo();
    ListarGrupo();
}

// Expects the texts already checked by aceptar, as CDbl is applied to them directly. The old list
// is cleared and the document disabled first, so a failure does not leave former rows looking like
// the new result.
void Lisconcd::CalcularDistanciasGrupo() {
    Label6->clear();
    ListView1->clearRows();
    Command4->setEnabled(false);
    db::Reader cuantos = s.dbPal.read(u"select count(*) from socios"_s);
    const int socios = cuantos.next() ? int(cuantos.number(0)) : 0;
    // The extra step lets the bar start at 1. It advances with the members found, not those read:
    // with 200 members and 40 in the group, the maximum is 201 and the bar ends at 41.
    ProgressBar1->setMaximum(socios + 1);
    ProgressBar1->setValue(1);
    ProgressBar1->show();
    // The abscissa (Text5) goes first and the ordinate (Text4) second, the reverse of their order
    // on the window.
    calcularDistanciasGrupo(s.dbPal, Text1->text(), vb::CDbl(Text5->text()),
                            vb::CDbl(Text4->text()), [this](int, int n) {
                                ProgressBar1->setValue(n + 1);
                                Label6->setText(QString::number(n) + u" Socios"_s);
                                // The loop runs without returning to the event loop, so the label
                                // and the bar need this repaint to show their progress.
                                repaint();
                            });
    ProgressBar1->hide();
}

void Lisconcd::ListarGrupo() {
    VentanaTemporada::poner(ListView1, listarGrupo(s.dbPal, Text1->text()));
    if (ListView1->rowCount() > 0) {
        Command4->setEnabled(true);
        ListView1->setFocus();
    }
}

// Writes the rows as listed. The season in the file name and the owner's heading come from the
// configuration record, while the group and the race's name are taken from the boxes as they read
// now.
void Lisconcd::GrabarDocumentoGrupo() {
    std::vector<Fila> filas;
    for (int i = 0; i < ListView1->rowCount(); ++i) {
        const QTreeWidgetItem* r = ListView1->row(i);
        QStringList c;
        for (int k = 0; k < ListView1->columnCount(); ++k) {
            c << r->text(k);
        }
        filas.push_back({ui::ListView::key(r), c});
    }
    const QString nombre =
        nombreDocumentoGrupo(Text1->text(), db::textOrEmpty(s.rsConfig, u"confano"_s));
    const std::optional<QStringList> notas = VentanaTemporada::grabarOAvisar(
        s, kCarpeta, kCarpeta + nombre,
        documentoGrupo(db::textOrEmpty(s.rsConfig, u"confnosist"_s), Label5->text(), Text1->text(),
                       Text3->text(), filas));
    // Without a result there is nothing to confirm. Otherwise the notes are joined to the message
    // that names the written file.
    if (!notas) {
        return;
    }
    s.services.dialogs->aviso(
        text::changedValuesText(*notas, fs::archivoGrabado(s.files(), nombre, kCarpeta)));
}

} // namespace listados
