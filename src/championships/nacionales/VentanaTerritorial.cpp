/*
 * Builds the dialog of the territorial team, fills its boxes and prints its two reports. The base
 * constructor lays out the controls and ends in cargar(), which reads the team into equipo_ and
 * shows it; calcular() later passes that same equipo_ to the computation and shows it again. The
 * two derived windows differ in the generation they hand over and in the moment they call
 * calcular(). Boxes and reports are both fed from equipo_, so whatever changes it has to be
 * followed by mostrar() to keep screen and paper in step.
 */
#include "championships/nacionales/VentanaTerritorial.h"

#include "championships/comun/Contexto.h"
#include "common/impresion/PresentadorVentana.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Reader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

QString dosDecimales(double v) {
    return vb::Format(v, u"0.00"_s);
}

} // namespace

// Text6 and Text7 are created only for the generation from 2014 and stay null otherwise, which is
// why the loops here and mostrar() test the pointer first. cargar() has to be the last step,
// because it writes into the boxes made above it.
VentanaTerritorial::VentanaTerritorial(ProgramState& state, GeneracionTerritorial g,
                                       const QString& nombre, QWidget* parent)
    : QDialog(parent), s(state), generacion(g) {
    setObjectName(nombre);
    const QString ano = db::textOrEmpty(s.rsConfig, u"confano"_s);
    setWindowTitle(u"A\u00f1o : "_s + ano);
    Label9 = ui::label(this, kTituloTerritorial.toString(), u"Label9"_s);
    QFont grande = Label9->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.4);
    Label9->setFont(grande);
    Label9->setAlignment(Qt::AlignCenter);
    Label10 = ui::label(this, u"A\u00f1o : "_s + ano, u"Label10"_s);
    Label10->setAlignment(Qt::AlignCenter);

    Frame1 = ui::groupBox(this,
                          desde2014() ? u"Licencia Conc y Nac de los 5 Socios del Equipo"_s
                                      : u"Licencia de los 5 Socios"_s,
                          u"Frame1"_s);
    auto* rejilla = new QGridLayout(Frame1);
    // Columns 0 to 3 hold the place, the two licences and the name, without headings. The figures
    // start at 4: from 2014 they are 4 Clasif, 5 Puntos, 6 Coef; before, 4 Puntos, 5 Coef. So
    // Text3 stands under a different heading in each generation. Headings, rows and totals each
    // count these columns for themselves, and a new one must be added in all three.
    int col = 4;
    rejilla->addWidget(ui::label(Frame1, desde2014() ? u"Clasif"_s : u"Puntos"_s), 0, col++);
    if (desde2014()) {
        rejilla->addWidget(ui::label(Frame1, u"Puntos"_s), 0, col++);
    }
    rejilla->addWidget(ui::label(Frame1, u"Coef"_s), 0, col);
    const auto caja = [this](const QString& nombre, int i) {
        QLineEdit* c = ui::shownBox(Frame1, nombre + u'_' + QString::number(i));
        c->setText(u""_s);
        return c;
    };
    // Row 0 of the grid is taken by the headings, so member i goes to row i + 1 and the totals to
    // the row after the last member.
    for (int i = 0; i < kPuestosTerritorial; ++i) {
        const int fila = i + 1;
        rejilla->addWidget(ui::label(Frame1, QString::number(fila) + u"\u00ba"_s), fila, 0);
        Text1[i] = caja(u"Text1"_s, i);
        Text5[i] = caja(u"Text5"_s, i);
        Text2[i] = caja(u"Text2"_s, i);
        Text3[i] = caja(u"Text3"_s, i);
        Text4[i] = caja(u"Text4"_s, i);
        rejilla->addWidget(Text1[i], fila, 1);
        rejilla->addWidget(Text5[i], fila, 2);
        rejilla->addWidget(Text2[i], fila, 3);
        int c = 4;
        rejilla->addWidget(Text3[i], fila, c++);
        if (desde2014()) {
            Text6[i] = caja(u"Text6"_s, i);
            rejilla->addWidget(Text6[i], fila, c++);
        }
        rejilla->addWidget(Text4[i], fila, c);
        for (QLineEdit* e : {Text3[i], Text4[i], Text6[i]}) {
            if (e) {
                e->setAlignment(Qt::AlignRight);
            }
        }
    }
    rejilla->setColumnStretch(1, 2);
    rejilla->setColumnStretch(2, 2);
    rejilla->setColumnStretch(3, 5);
    for (int c = 4; c <= (desde2014() ? 6 : 5); ++c) {
        rejilla->setColumnStretch(c, 2);
    }
    const int filaTotal = kPuestosTerritorial + 1;
    auto* total = ui::label(Frame1, u"Total Puntos"_s, u"Label8"_s);
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rejilla->addWidget(total, filaTotal, 3);
    Text11 = ui::shownBox(Frame1, u"Text11"_s);
    Text22 = ui::shownBox(Frame1, u"Text22"_s);
    int c = 4;
    rejilla->addWidget(Text11, filaTotal, c++);
    if (desde2014()) {
        Text7 = ui::shownBox(Frame1, u"Text7"_s);
        rejilla->addWidget(Text7, filaTotal, c++);
    }
    rejilla->addWidget(Text22, filaTotal, c);
    for (QLineEdit* e : {Text11, Text7, Text22}) {
        if (e) {
            e->setAlignment(Qt::AlignRight);
        }
    }

    Frame2 = ui::groupBox(this, u"Socio"_s, u"Frame2"_s);
    ProgressBar1 = new QProgressBar(desde2014() ? static_cast<QWidget*>(Frame2) : this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    (new QHBoxLayout(Frame2))->addWidget(ProgressBar1);
    Frame2->hide();
    if (!desde2014()) {
        ProgressBar1->hide();
    }

    Command6 = ui::button(this, u"Equipo"_s, u"Command6"_s);
    Command2 = ui::button(this, u"Imprimir"_s, u"Command2"_s);
    Command7 = ui::button(this, u"Revision"_s, u"Command7"_s);
    Command1 = ui::button(this, u"Salir"_s, u"Command1"_s);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {Command6, Command2, Command7}) {
        botones->addWidget(b);
    }
    botones->addStretch();
    botones->addWidget(Command1);

    auto* v = new QVBoxLayout(this);
    v->addWidget(Label9);
    v->addWidget(Label10);
    v->addWidget(Frame1);
    v->addWidget(Frame2);
    v->addStretch();
    v->addLayout(botones);
    resize(ui::twipsToPixels(desde2014() ? 10500 : 9500), ui::twipsToPixels(5600));
    ui::FormBehaviour::install(this);

    ui::onClicked(Command6, s.services.dialogs, [this] {
        // Without a window service, or when it creates nothing, the button does nothing.
        if (!s.services.windows) {
            return;
        }
        if (QWidget* w = s.services.windows->create(core::ventanas::Epterrit, this)) {
            s.services.windows->showModal(w);
        }
    });
    ui::onClicked(Command2, s.services.dialogs, [this] { ImprimirCampeonato(); });
    ui::onClicked(Command7, s.services.dialogs, [this] { RevisionCampeonato(); });
    ui::onClicked(Command1, s.services.dialogs, [this] { close(); });

    cargar();
}

// Needs s.services.dialogs to be set: the pointer is used without a test, also while the window is
// still being built.
void VentanaTerritorial::error(const QString& descripcion) {
    s.services.dialogs->message(descripcion, ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
}

// A database error does not stop the window from opening: it is told, and mostrar() then shows
// whatever equipo_ holds, which is an empty team if the reading failed.
void VentanaTerritorial::cargar() {
    try {
        if (s.campeonato.dbCampna.isOpen()) {
            escribirCamptonac(s.campeonato.dbCampna, {});
        }
        equipo_ = leerEquipoNacional(s.dbPal, generacion);
    } catch (const db::Error& e) {
        error(e.description());
    }
    mostrar();
    // Told after mostrar(), so that the boxes are already filled when the message appears.
    if (!equipo_.sobrantes.isEmpty()) {
        s.services.dialogs->message(avisoSobrantes(equipo_.sobrantes), ui::Buttons::Ok,
                                    ui::Icon::Information, u"Aviso"_s);
    }
}

void VentanaTerritorial::mostrar() {
    for (int i = 0; i < kPuestosTerritorial; ++i) {
        // A team with fewer members than rows is completed with empty entries: with three members,
        // rows 3 and 4 get a default PuestoEquipo, which also overwrites anything shown there
        // before.
        const PuestoEquipo p = i < equipo_.puestos.size() ? equipo_.puestos[i] : PuestoEquipo{};
        Text1[i]->setText(p.licencia);
        Text5[i]->setText(p.licnac);
        Text2[i]->setText(p.nombre);
        Text3[i]->setText(vb::CStr(p.punt));
        Text4[i]->setText(coefPuesto(p));
        if (Text6[i]) {
            // A member whose punt is zero shows a plain "0" here, not "0.00".
            Text6[i]->setText(p.punt == 0 ? u"0"_s : dosDecimales(p.punti));
        }
        for (QLineEdit* e : {Text1[i], Text5[i], Text2[i]}) {
            // Setting a text leaves the cursor at its end, and a long name would show only its
            // tail; back at 0 it shows its beginning.
            e->setCursorPosition(0);
        }
    }
    Text11->setText(vb::CStr(equipo_.puntt));
    if (Text7) {
        Text7->setText(dosDecimales(equipo_.puntti));
    }
    Text22->setText(vb::Format(equipo_.coeftt, u"0.0000"_s));
    // Both print buttons hang on the total as written in Text11, so this must come after that box
    // is filled. A team without any count cannot be printed or revised.
    const bool hay = Text11->text() != u"0"_s;
    Command2->setEnabled(hay);
    Command7->setEnabled(hay);
}

void VentanaTerritorial::calcular() {
    // Set before any work, so calculado() tells that the run was started; it is also true after a
    // run that ended early or in an error.
    calculado_ = true;
    try {
        if (desde2014()) {
            // A season without race results has nothing to compute.
            db::Reader r = s.dbPal.read(u"select count(*) from coldeta"_s);
            if (!r.next() || r.number(0) <= 0) {
                // Leaves before the progress frame is shown; the boxes keep what cargar() put
                // there and no summary rows are written.
                return;
            }
            Frame2->show();
            ProgressBar1->setRange(0, static_cast<int>(equipo_.puestos.size()));
            ProgressBar1->setValue(0);
        }
        calcularEquipoTerritorial(
            s.dbPal, generacion, anoCampeonato(s), zczsCampeonato(s), equipo_, [this](int i) {
                // The callback gets the index of a member in equipo_.puestos. Before 2014 there is
                // no progress to show and it returns at once.
                if (!desde2014()) {
                    return;
                }
                const PuestoEquipo& p = equipo_.puestos[i];
                Frame2->setTitle(u"Licencia : "_s + p.licencia + u"   "_s + p.nombre);
                ProgressBar1->setValue(i);
                // The computation runs in the window's own thread without going back to the event
                // loop, so the new title and bar would not be seen unless painted here.
                repaint();
            });
        // Comes after the computation because filasResumen() is built from the figures it leaves
        // in equipo_.
        if (s.campeonato.dbCampna.isOpen()) {
            escribirCamptonac(s.campeonato.dbCampna, filasResumen());
        }
    } catch (const db::Error& e) {
        // This path returns before mostrar(), so the frame is hidden here as well and the boxes
        // keep their earlier figures.
        Frame2->hide();
        error(e.description());
        return;
    }
    Frame2->hide();
    mostrar();
}

// The title is taken from Label9, so the report carries the same heading as the window. No
// database is passed in, unlike filasRevision().
QList<FilaInforme> VentanaTerritorial::filasResumen() const {
    return filasResumenTerritorial(equipo_, generacion, Label9->text(),
                                   db::textOrEmpty(s.rsConfig, u"confano"_s),
                                   db::textOrEmpty(s.rsConfig, u"confnosist"_s));
}

// Reads dbPal each time it is called, so it can throw db::Error; RevisionCampeonato() catches it.
QList<FilaInforme> VentanaTerritorial::filasRevision() {
    return filasRevisionTerritorial(s.dbPal, equipo_, generacion, Label9->text(),
                                    db::textOrEmpty(s.rsConfig, u"confano"_s),
                                    db::textOrEmpty(s.rsConfig, u"confnosist"_s));
}

void VentanaTerritorial::imprimir(const QString& plantilla, const QList<FilaInforme>& filas) {
    // The presenter is a temporary that lives until this call ends, so nothing may keep a
    // reference to it afterwards.
    imprimirNacional(s, plantilla, s.campeonato.RutaInformesNacionales, filas,
                     *impresion::PresentadorVentana(s, this));
}

void VentanaTerritorial::ImprimirCampeonato() {
    // The summary's rows again: a revision in between staged its own.
    imprimir(u"cnterri.rpt"_s, filasResumen());
}

void VentanaTerritorial::RevisionCampeonato() {
    try {
        imprimir(u"cnterrir.rpt"_s, filasRevision());
    } catch (const db::Error& e) {
        error(e.description());
    }
}

CNTerri14::CNTerri14(ProgramState& state, QWidget* parent)
    : VentanaTerritorial(state, GeneracionTerritorial::Desde2014, Nombre, parent) {}

// A window is shown again after being hidden, so arrancado_ keeps the computation to the first
// time. The short timer lets the event loop draw the window before the work blocks it, and with
// this as its context it does not fire once the window is destroyed.
void CNTerri14::showEvent(QShowEvent* e) {
    VentanaTerritorial::showEvent(e);
    if (!arrancado_) {
        arrancado_ = true;
        QTimer::singleShot(10, this, [this] { calcular(); });
    }
}

CNTerri::CNTerri(ProgramState& state, QWidget* parent)
    : VentanaTerritorial(state, GeneracionTerritorial::Anterior, Nombre, parent) {
    // Runs inside the constructor, after the base has read the team, so the figures are ready
    // before the window is first shown.
    calcular();
}

} // namespace campeonatos
