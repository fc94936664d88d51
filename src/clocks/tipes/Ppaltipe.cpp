#include "clocks/tipes/Ppaltipe.h"

#include "clocks/tipes/TraspasoTipesCom.h"
#include "common/lookups/Protocolo.h"
#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "platform/db/FieldReader.h"
#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"

#include <QCheckBox>
#include <QDir>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

QString config(ProgramState& s, const QString& campo) {
    return db::textOrEmpty(s.rsConfig, campo);
}

void anchoDe(QLineEdit* caja, int caracteres) {
    caja->setFixedWidth(caja->fontMetrics().horizontalAdvance(u'W') * caracteres + 12);
}

} // namespace

Ppaltipe::Ppaltipe(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(Nombre);
    pantallaTipesCom_ = config(s, u"tipecom"_s) == u"S"_s;
    tipesDos_ = config(s, u"tipedos"_s) == u"S"_s;
    setWindowTitle(pantallaTipesCom_ ? u"Pasar Palomas al Programa TipesCom"_s
                                     : u"Pasar Palomas al Programa TipesDos"_s);
    auto* v = new QVBoxLayout(this);

    Frame2 = ui::groupBox(this, u"Datos del Club"_s, u"Frame2"_s);
    auto* club = new QVBoxLayout(Frame2);
    auto* codigo = new QHBoxLayout;
    Text3 = ui::lineEdit(Frame2, u"Text3"_s, 4);
    anchoDe(Text3, 4);
    Text4 = ui::lineEdit(Frame2, u"Text4"_s);
    codigo->addWidget(Text3);
    codigo->addWidget(Text4, 1);
    club->addLayout(codigo);
    const QString cabecera = u"   Region          Ta           Club                    Ruta"_s;
    Label1 = ui::label(Frame2, cabecera, u"Label1"_s);
    club->addWidget(Label1);
    // Each registry box under its word of the heading.
    const QFontMetrics fm = Label1->fontMetrics();
    const auto x = [&](const QString& palabra) {
        return fm.horizontalAdvance(cabecera.left(cabecera.indexOf(palabra)));
    };
    Text9 = ui::lineEdit(Frame2, u"Text9"_s, 3);
    Text10 = ui::lineEdit(Frame2, u"Text10"_s, 2);
    Text11 = ui::lineEdit(Frame2, u"Text11"_s, 2);
    Text12 = ui::lineEdit(Frame2, u"Text12"_s);
    constexpr int hueco = 6;
    auto* registro = new QHBoxLayout;
    registro->setSpacing(hueco);
    registro->addSpacing(x(u"Region"_s) - hueco);
    Text9->setFixedWidth(x(u"Ta"_s) - x(u"Region"_s) - hueco);
    Text10->setFixedWidth(x(u"Club"_s) - x(u"Ta"_s) - hueco);
    Text11->setFixedWidth(x(u"Ruta"_s) - x(u"Club"_s) - hueco);
    Text12->setMinimumWidth(ui::twipsToPixels(3600));
    for (QLineEdit* c : {Text9, Text10, Text11}) {
        registro->addWidget(c);
    }
    registro->addWidget(Text12, 1);
    club->addLayout(registro);
    v->addWidget(Frame2);

    Frame1 = ui::groupBox(this, u"Datos de la Licencia del Socio"_s, u"Frame1"_s);
    auto* g = new QGridLayout(Frame1);
    Text1 = ui::lineEdit(Frame1, u"Text1"_s, 10);
    anchoDe(Text1, 10);
    Text2 = ui::lineEdit(Frame1, u"Text2"_s);
    Text8 = ui::lineEdit(Frame1, u"Text8"_s);
    Text13 = ui::lineEdit(Frame1, u"Text13"_s);
    Text5 = ui::lineEdit(Frame1, u"Text5"_s);
    Text6 = ui::lineEdit(Frame1, u"Text6"_s);
    Text7 = ui::lineEdit(Frame1, u"Text7"_s);
    anchoDe(Text8, 10);
    anchoDe(Text6, 5);
    g->addWidget(Text1, 0, 0);
    g->addWidget(Text2, 0, 1, 1, 3);
    g->addWidget(Text8, 1, 0);
    g->addWidget(Text13, 1, 1);
    g->addWidget(Text6, 2, 0);
    g->addWidget(Text5, 2, 1);
    g->addWidget(Text7, 2, 2, 1, 2);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    v->addWidget(Frame1);

    Label2 = ui::elidedLabel(this, u"Label2"_s);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(ProgressBar1)}) {
        ui::keepRoom(w);
        v->addWidget(w);
    }

    auto* pie = new QHBoxLayout;
    Chip = ui::checkBox(this, u"Mantener los Chip"_s, u"Chip"_s);
    pais = ui::checkBox(this, u"Poner Pais"_s, u"pais"_s);
    Command1 = ui::button(this, u"Comenzar"_s, u"Command1"_s);
    Command2 = ui::button(this, u"Socio"_s, u"Command2"_s);
    Command3 = ui::button(this, u"Salir"_s, u"Command3"_s);
    pie->addWidget(Chip);
    pie->addWidget(pais);
    pie->addStretch(1);
    for (QPushButton* b : {Command1, Command2, Command3}) {
        b->setAutoDefault(false);
        pie->addWidget(b);
    }
    v->addLayout(pie);

    const QList<QWidget*> orden{Text3, Text1,  Command1, Command2, Command3, Text4,
                                Text9, Text10, Text11,   Text12,   Text2,    Text8,
                                Text5, Text6,  Text7,    Text13,   Chip,     pais};
    for (qsizetype i = 1; i < orden.size(); ++i) {
        setTabOrder(orden[i - 1], orden[i]);
    }

    for (QLineEdit* c : {Text9, Text10, Text11, Text12}) {
        c->setEnabled(!pantallaTipesCom_);
    }
    Chip->setChecked(true);
    pais->setChecked(true);
    Chip->setVisible(!pantallaTipesCom_);
    pais->setVisible(!pantallaTipesCom_);
    Label2->hide();
    ProgressBar1->hide();
    Command1->setEnabled(false);
    Command2->setEnabled(false);

    ui::Dialogs* d = s.services.dialogs;
    ui::FormBehaviour* fb = ui::FormBehaviour::install(this);
    lookups::conectarAyuda(s, lookups::Ayuda::Club, Text3);
    // The member lookup only while the open season is worked on.
    fb->setLookup(Text1, [this] {
        if (core::temporadaAbierta(s)) {
            lookups::abrirAyuda(s, lookups::Ayuda::Socio, Text1);
        }
    });
    for (QLineEdit* c : {Text1, Text3, Text12}) {
        c->installEventFilter(this);
    }
    ui::onClicked(Command1, d, [this] { Command1_Click(); });
    ui::onClicked(Command2, d, [this] { Command2_Click(); });
    ui::onClicked(Command3, d, [this] { accept(); });
    resize(ui::twipsToPixels(9400), sizeHint().height());
    // The store of the chips the transfer file keeps is there from the start.
    ui::guard(d, [this] { crearBaseChip(rutaBaseChip(s.RutaPrograma)); });
    Text3->setFocus();
}

bool Ppaltipe::eventFilter(QObject* o, QEvent* e) {
    const bool entra = e->type() == QEvent::FocusIn && ui::isOwnFocusChange(e);
    const bool sale = e->type() == QEvent::FocusOut && ui::isOwnFocusChange(e);
    if (o == Text1 && entra) {
        Command1->setEnabled(false);
    } else if (o == Text1 && sale) {
        const bool avanza = static_cast<QFocusEvent*>(e)->reason() == Qt::TabFocusReason;
        ui::guard(s.services.dialogs, [this, avanza] {
            Text1_LostFocus();
            // Enter in the licence box goes on to "Comenzar" once it can run.
            if (avanza && Command1->isEnabled() && !Text1->hasFocus()) {
                Command1->setFocus();
            }
        });
    } else if (o == Text3 && sale) {
        ui::guard(s.services.dialogs, [this] { Text3_LostFocus(); });
    } else if (o == Text12 && sale) {
        Text1->setFocus();
    }
    return QDialog::eventFilter(o, e);
}

void Ppaltipe::Text3_LostFocus() {
    clu_ = Text3->text();
    const ClubTraspaso c = leerClubTraspaso(s.dbPal, s.dbReloj, clu_);
    if (!c.existe) {
        if (!clu_.isEmpty()) {
            s.services.dialogs->aviso(u"Club Inexistente"_s);
            Text3->clear();
            Text3->setFocus();
        }
        return;
    }
    Text4->setText(c.nombre);
    // Without its registry row a club has no Tipes folder: nothing of the
    // previous club's may stay, or its member would go into that folder.
    truta_ = c.rutat;
    tta_ = c.ta;
    tclu_ = c.club;
    treg_ = c.region;
    if (!c.registro) {
        tfic_.clear();
    }
    Text12->setText(truta_);
    Text10->setText(tta_);
    Text11->setText(tclu_);
    Text9->setText(treg_);
}

void Ppaltipe::Text1_LostFocus() {
    if (Text1->text().isEmpty()) {
        return;
    }
    zlicencia_ = Text1->text().trimmed();
    const ClubTraspaso c = leerClubTraspaso(s.dbPal, s.dbReloj, clu_);
    if (tipesDos_) {
        truta_ = c.rutat;
    }
    const SocioTraspaso socio = leerSocioTraspaso(s.dbPal, zlicencia_, clu_);
    if (!socio.existe) {
        s.services.dialogs->aviso(u"Socio Inexistente o no pertenece al Club"_s);
        vaciarSocio();
        Text1->setFocus();
    } else {
        Text2->setText(socio.nombre);
        Text5->setText(socio.poblacion);
        Text6->setText(socio.codpostal);
        Text7->setText(socio.provincia);
        Text8->setText(socio.licenciaReloj);
        Text13->setText(socio.numeroReloj);
        ltipe_ = socio.ltipe;
        if (tipesDos_) {
            tfic_ = c.registro ? nombreTraspaso(c.region, c.ta, c.club, ltipe_) : QString();
        }
    }
    Label2->setText(truta_ + tfic_);
    Label2->show();
    Command1->setEnabled(comenzarPosible(tipesDos_, cajas()));
    Command2->setEnabled(true);
}

CajasTraspaso Ppaltipe::cajas() const {
    return {.region = Text9->text(),
            .ta = Text10->text(),
            .club = Text11->text(),
            .ruta = Text12->text(),
            .nombreClub = Text4->text(),
            .licenciaReloj = Text8->text(),
            .numeroReloj = Text13->text(),
            .poblacion = Text5->text()};
}

void Ppaltipe::vaciarSocio() {
    for (QLineEdit* c : {Text1, Text2, Text5, Text6, Text7, Text8, Text13}) {
        c->clear();
    }
}

void Ppaltipe::Command1_Click() {
    ui::Dialogs* d = s.services.dialogs;
    const QStringList fallos = fallosTraspaso(tipesDos_, cajas(), ltipe_, zlicencia_, tfic_);
    for (const QString& f : fallos) {
        d->aviso(f);
    }
    if (!fallos.isEmpty()) {
        vaciarSocio();
        Text1->setFocus();
        Command1->setEnabled(false);
        Command2->setEnabled(false);
        return;
    }
    if (tipesDos_) {
        if (const QString no = licenciaNoCabe(ltipe_, zlicencia_, Text2->text()); !no.isEmpty()) {
            d->aviso(no);
            return;
        }
    }
    const QList<PalomaTraspaso> palomas = palomasTraspaso(s.dbPal, zlicencia_, clu_);
    if (tipesDos_) {
        TipesDos(palomas);
    } else {
        TipesCom(palomas);
    }
}

void Ppaltipe::sinPalomas() {
    s.services.dialogs->aviso(kNoHayPalomas);
    Text1->setFocus();
    Command1->setEnabled(false);
}

void Ppaltipe::TipesDos(const QList<PalomaTraspaso>& palomas) {
    ui::Dialogs* d = s.services.dialogs;
    tta_ = Text10->text().trimmed();
    treg_ = Text9->text().trimmed();
    tclu_ = Text11->text().trimmed();
    truta_ = Text12->text().trimmed();
    const QString ruta = truta_ + tfic_;
    Chips chips;
    try {
        db::Database chip = db::Database::open(rutaBaseChip(s.RutaPrograma));
        chips = cargarChips(chip, s.files(), ruta, palomas);
    } catch (const text::FileError& f) {
        d->message(u"No se ha podido leer el archivo %1: %2. No se ha mandado nada."_s.arg(
                       ruta, f.problem()),
                   ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
        return;
    }
    // The file takes the place of the member's: what his clock program
    // kept there is gone.
    if (d->message(kDeseasEmpezar, ui::Buttons::YesNoDefaultNo, ui::Icon::None, u"Pregunta"_s) !=
        ui::Answer::Yes) {
        return;
    }
    if (palomas.isEmpty()) {
        sinPalomas();
        return;
    }
    const ArchivoTraspaso a{.nombreArchivo = tfic_,
                            .nombre = Text2->text(),
                            .poblacion = Text5->text(),
                            .codpostal = Text6->text(),
                            .provincia = Text7->text(),
                            .numeroReloj = Text13->text(),
                            .ponerPais = pais->isChecked(),
                            .mantenerChip = Chip->isChecked()};
    QStringList notas;
    try {
        notas = escribirTraspaso(s.files(), ruta, lineasTraspaso(a, palomas, chips));
    } catch (const text::FileError& f) {
        d->message(text::notWrittenMessage(ruta, f.problem()) +
                       u". El archivo que hubiera sigue como estaba."_s,
                   ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
        return;
    }
    Command1->setEnabled(false);
    if (!notas.isEmpty())
        d->aviso(text::changedValuesText(notas));
}

void Ppaltipe::TipesCom(const QList<PalomaTraspaso>& palomas) {
    ui::Dialogs* d = s.services.dialogs;
    const QString rutat = config(s, u"rutat"_s);
    const std::unique_ptr<vendor::BaseTipesCom> base = abrirTipesCom(s.files(), rutat);
    if (!base->escribible()) {
        d->aviso(soloLecturaTipesCom(rutat));
        return;
    }
    so_ = u"Si"_s;
    const std::optional<double> id = colombofiloTipesCom(base->colombofilos(), Text8->text());
    if (!id) {
        d->aviso(kSocioNoExisteTipesCom);
        so_ = u"No"_s;
        return;
    }
    if (d->message(kDeseasEmpezar, ui::Buttons::YesNo, ui::Icon::None, u"Pregunta"_s) !=
        ui::Answer::Yes) {
        return;
    }
    if (palomas.isEmpty()) {
        sinPalomas();
        return;
    }
    const PlanTipesCom plan = planTipesCom(*id, base->claves(), palomas);
    if (!plan.rechazo.isEmpty()) {
        d->aviso(plan.rechazo);
        return;
    }
    const int n = static_cast<int>(palomas.size());
    ProgressBar1->setMaximum(n + 1);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    base->anadir(plan.filas);
    ProgressBar1->setValue(n);
    Label2->setText(QString::number(plan.filas.size()) + u" Palomas Pasadas"_s);
    Command1->setEnabled(false);
}

void Ppaltipe::Command2_Click() {
    vaciarSocio();
    Text1->setFocus();
    Label2->hide();
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    ProgressBar1->hide();
}

} // namespace relojes
