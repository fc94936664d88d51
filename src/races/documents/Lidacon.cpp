#include "races/documents/Lidacon.h"

#include "common/listas/BarraNumerada.h"
#include "common/lookups/Protocolo.h"
#include "core/ProgramState.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"
#include "races/documents/ImprimirDocumento.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace documentos {

namespace {

enum Accion { kDatos = 1, kLectura = 2, kSalir = 3 };

} // namespace

Lidacon::Lidacon(ProgramState& state, QWidget* parent)
    : VentanaDocumento(state, parent, Nombre, u"Datos de Caoncurso"_s) {
    QVBoxLayout* v = crearBarra({{.clave = u"mb4"_s,
                                  .tooltip = u"Imprimir Todos los Datos Juntos"_s,
                                  .leyenda = u"I Imprimir"_s,
                                  .conTecla = false,
                                  .texto = u"Imprimir Datos"_s},
                                 {.clave = u"mb2"_s,
                                  .tooltip = u"Hoja de Lectura de los Socio "_s,
                                  .leyenda = u"Hoja de LLegadas"_s,
                                  .conTecla = false,
                                  .texto = u"Hoja de Lectura"_s}},
                                u"mb5"_s);

    // The race: its code, name and province, then each value under its caption.
    QGridLayout* g = crearConcurso({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17}, true);
    auto* Frame4 = g->parentWidget();
    ui::addBoxesUnderCaptions(g, Frame4,
                              {{{u"Fech.Suelta"_s, cajas_[4], 10},
                                {u"H Suelta"_s, cajas_[5], 5},
                                {u"Fech.Enceste"_s, cajas_[17], 10},
                                {u"Ordenada ( Y )"_s, cajas_[6], 10},
                                {u"Abscisa ( X )"_s, cajas_[7], 10},
                                {u"Huso"_s, cajas_[8], 2},
                                {u"Dias"_s, cajas_[9], 3}},
                               {{u"Amanecer"_s, cajas_[10], 5},
                                {u"Atardecer"_s, cajas_[11], 5},
                                {u"Na/So/Fed"_s, cajas_[12], 12},
                                {u"Adu/Jov"_s, cajas_[13], 7},
                                {u"Modalidad"_s, cajas_[16], 11}}},
                              1);
    v->addWidget(Frame4);

    auto* opciones = new QHBoxLayout;
    auto* Frame3 = ui::groupBox(this, {}, u"Frame3"_s);
    auto* v3 = new QVBoxLayout(Frame3);
    Option1 = ui::radioButton(Frame3, u"Todos"_s, u"Option1"_s);
    Option2 = ui::radioButton(Frame3, u"Club"_s, u"Option2"_s);
    Option1->setChecked(true);
    v3->addWidget(Option1);
    v3->addWidget(Option2);
    opciones->addWidget(Frame3);
    Frame5 = ui::groupBox(this, {}, u"Frame5"_s);
    auto* g5 = new QGridLayout(Frame5);
    g5->addWidget(ui::label(Frame5, u"Club"_s, u"Label13"_s), 0, 0);
    Text14 = ui::lineEdit(Frame5, u"Text14"_s, 4);
    Text14->setMaximumWidth(ui::twipsToPixels(900));
    cajas_[14] = Text14;
    g5->addWidget(Text14, 0, 1);
    Command1 = ui::button(Frame5, u"Aceptar"_s, u"Command1"_s);
    Command2 = ui::button(Frame5, u"Cancelar"_s, u"Command2"_s);
    g5->addWidget(Command1, 1, 0);
    g5->addWidget(Command2, 1, 1);
    Frame5->hide();
    opciones->addWidget(Frame5);
    todo = ui::checkBox(this, u"Selecionar Todos los Socios"_s, u"todo"_s);
    todo->setEnabled(false);
    opciones->addWidget(todo);
    auto* Frame6 = ui::groupBox(this, u"Ordenar por"_s, u"Frame6"_s);
    auto* v6 = new QVBoxLayout(Frame6);
    Option4 = ui::radioButton(Frame6, u"Introducion"_s, u"Option4"_s);
    Option5 = ui::radioButton(Frame6, u"Orden de LLegada"_s, u"Option5"_s);
    Option5->setChecked(true);
    v6->addWidget(Option4);
    v6->addWidget(Option5);
    opciones->addWidget(Frame6);
    opciones->addStretch();
    v->addLayout(opciones);

    crearSocios(v,
                columnasLectura(2600) << ui::ListColumn{u"Reloj"_s, 900, Qt::AlignLeft}
                                      << ui::ListColumn{u"N\u00ba"_s, 900, Qt::AlignLeft}
                                      << ui::ListColumn{u"ZI"_s, 500, Qt::AlignCenter},
                true);
    crearPalomas(v, {{u"N\u00ba"_s, 400, Qt::AlignLeft},
                     {u"Pais"_s, 450, Qt::AlignLeft},
                     {u"Anilla"_s, 1200, Qt::AlignLeft},
                     {u"Hora"_s, 900, Qt::AlignCenter},
                     {u"Dia"_s, 400, Qt::AlignRight},
                     {u"N"_s, 300, Qt::AlignCenter},
                     {u"S"_s, 300, Qt::AlignCenter},
                     {u"S"_s, 300, Qt::AlignCenter},
                     {u"T.Real"_s, 800, Qt::AlignRight},
                     {u"Veloc"_s, 1000, Qt::AlignRight},
                     {u"Cof/Ptos"_s, 900, Qt::AlignRight},
                     {u"Cla"_s, 400, Qt::AlignCenter},
                     {u"*"_s, 300, Qt::AlignCenter},
                     {u"A"_s, 300, Qt::AlignLeft},
                     {u"Chip/Rosor"_s, 1300, Qt::AlignLeft},
                     {u"Cesta"_s, 500, Qt::AlignLeft}});
    // The out-of-control count, kept for the pigeon list; its panel is never shown.
    Label18 = new QLabel(u"0"_s, this);
    Label18->setObjectName(u"Label18"_s);
    Label18->hide();

    QWidget* orden[] = {Text1,    ListView1, ListView2, Option1, Option2, Text14,
                        Command1, Command2,  todo,      Option4, Option5};
    for (size_t i = 1; i < std::size(orden); ++i) {
        setTabOrder(orden[i - 1], orden[i]);
    }
    ui::FormBehaviour::install(this);

    ui::onClicked(Option1, s.services.dialogs, [this] { todos(); });
    ui::onClicked(Option2, s.services.dialogs, [this] {
        Frame5->show();
        Text14->setFocus();
    });
    ui::onClicked(Command1, s.services.dialogs, [this] {
        Frame5->hide();
        Text1->setFocus();
    });
    ui::onClicked(Command2, s.services.dialogs, [this] {
        Option1->setChecked(true);
        Frame5->hide();
        todos();
    });
    ui::onClicked(todo, s.services.dialogs, [this] {
        listado_.reset(); // every tick takes the box's state
        ListView1->setFocus();
    });
    for (QRadioButton* o : {Option4, Option5}) {
        ui::onClicked(o, s.services.dialogs, [this] { ListarPalomasSocio(); });
    }
    seguirSocio([this] { ListarPalomasSocio(); });
    seguirTeclas({.comprobada = Text1,
                  .comprobar = [this] { return cargarConcurso(); },
                  .alEntrarEnSocios = [this] { alEntrarEnSocios(); },
                  .teclas = {{Qt::Key_I, kDatos}},
                  .trasPalomas = [this] { Option1->setFocus(); },
                  .propias = [this](QObject* o, QKeyEvent* k) { return teclaPropia(o, k); }});
    resize(1000, 700);

    barra_->accion(kDatos)->setEnabled(false);
    barra_->accion(kLectura)->setEnabled(false);
    Text1->setFocus();
}

int Lidacon::fueraDeControl() const {
    return Label18->text().toInt();
}

bool Lidacon::cargarConcurso() {
    if (Text1->text().trimmed().isEmpty()) {
        return true;
    }
    const auto c = concursoDatos(s.dbPal, Text1->text());
    if (!c) {
        s.services.dialogs->aviso(u"Concurso Inexistente"_s);
        Text1->clear();
        return false;
    }
    const std::pair<int, QString> valores[] = {
        {2, c->nombre},     {3, c->provincia}, {4, c->fecha}, {5, c->suelta},    {17, c->enceste},
        {6, c->ordenada},   {7, c->abscisa},   {8, c->huso},  {9, c->dias},      {10, c->amanecer},
        {11, c->atardecer}, {12, c->clase},    {13, c->edad}, {16, c->modalidad}};
    for (const auto& [n, t] : valores) {
        cajas_[n]->setText(t);
        cajas_[n]->setCursorPosition(0);
    }
    sector_ = c->sector;
    return true;
}

std::optional<QString> Lidacon::filtroClub() const {
    if (Option2->isChecked()) {
        return Text14->text();
    }
    return std::nullopt;
}

void Lidacon::ListarSociosConcurso() {
    const EntradaSociosDatos e{
        .codigo = Text1->text(),
        .clase = cajas_[12]->text(),
        .sector = sector_,
        .club = filtroClub(),
        .ano = static_cast<int>(vb::Val(db::textOrEmpty(s.rsConfig, u"confano"_s))),
        .zczs = db::textOrEmpty(s.rsConfig, u"zczs"_s)};
    const QList<FilaDatos> lista = sociosConcurso(s.dbPal, e);
    const QScopedValueRollback<bool> llenando(llenando_, true);
    ListView1->clearRows();
    QList<ui::ListView::NewRow> filas;
    for (const FilaDatos& f : lista) {
        filas.append({f.clave, f.columnas});
    }
    ListView1->addRows(filas);
    for (int i = 0; i < ListView1->rowCount(); ++i) {
        ui::ListView::setChecked(ListView1->row(i), todo->isChecked());
    }
    if (ListView1->rowCount() > 0) {
        ListView1->selectRow(ListView1->row(0));
    }
    listado_ = std::pair{Text1->text().trimmed().toUpper(), filtroClub()};
}

void Lidacon::ListarPalomasSocio() {
    if (Text1->text().trimmed().isEmpty()) {
        Label18->setText(u"0"_s);
        return;
    }
    ListView2->clearRows();
    Label18->setText(u"0"_s);
    QTreeWidgetItem* socio = ListView1->selectedRow();
    if (ListView1->rowCount() == 0) {
        return;
    }
    if (!socio) {
        socio = ListView1->row(0);
    }
    const PalomasDatos p = palomasConcurso(
        s.dbPal, {.codigo = Text1->text(),
                  .licencia = ui::ListView::key(socio).trimmed(),
                  .clase = cajas_[12]->text(),
                  .dias = cajas_[9]->text(),
                  .orden = Option4->isChecked() ? Orden::Introduccion : Orden::Llegada,
                  .ano = static_cast<int>(vb::Val(db::textOrEmpty(s.rsConfig, u"confano"_s))),
                  .brezalia = db::textOrEmpty(s.rsConfig, u"comunidad"_s) == u"Brezalia"_s});
    QList<ui::ListView::NewRow> filas;
    for (const FilaDatos& f : p.filas) {
        filas.append({f.clave, f.columnas});
    }
    ListView2->addRows(filas);
    Label18->setText(QString::number(p.fuera));
}

void Lidacon::alEntrarEnSocios() {
    // Ticks set by hand stay until the race, the club filter or the select-all
    // box changes.
    if (!listado_ || *listado_ != std::pair{Text1->text().trimmed().toUpper(), filtroClub()}) {
        ListarSociosConcurso();
        ListarPalomasSocio();
    }
    barra_->accion(kDatos)->setEnabled(true);
    barra_->accion(kLectura)->setEnabled(true);
    todo->setEnabled(ListView1->rowCount() > 0);
}

void Lidacon::todos() {
    Text14->clear();
    if (Text1->text().trimmed().isEmpty()) {
        Text1->setFocus();
        return;
    }
    ListView1->setFocus();
}

void Lidacon::ejecutar(int numero) {
    switch (numero) {
    case kDatos:
        ImprimirDatosConcurso();
        break;
    case kLectura:
        ImprimirEncestes();
        break;
    default:
        break;
    }
}

ImpresoDatos Lidacon::impreso() const {
    ImpresoDatos v{.modalidad = texto(16),
                   .enceste = texto(17),
                   .orden = Option4->isChecked() ? Orden::Introduccion : Orden::Llegada};
    ponerConcurso(v);
    for (int i = 0; i < ListView1->rowCount(); ++i) {
        const QTreeWidgetItem* f = ListView1->row(i);
        v.socios << SocioDatos{.licencia = ui::ListView::key(f),
                               .nombre = f->text(1),
                               .desv = f->text(2),
                               .dista = f->text(5),
                               .tcesta = f->text(6),
                               .hrm = f->text(7),
                               .club = f->text(8),
                               .p = f->text(10),
                               .reloj = f->text(12),
                               .nreloj = f->text(13),
                               .marcado = ui::ListView::isChecked(f)};
    }
    return v;
}

void Lidacon::ImprimirDatosConcurso() {
    const ImpresoDatos v = impreso();
    imprimirDocumento(s, this, QString::fromUtf16(kPlantillaDatosConc),
                      [&](db::Database& informe) { escribirDatosConcurso(informe, s.dbPal, v); });
}

void Lidacon::ImprimirEncestes() {
    const ImpresoDatos v = impreso();
    imprimirDocumento(s, this, QString::fromUtf16(kPlantillaLectura),
                      [&](db::Database& informe) { escribirEncestesLectura(informe, s.dbPal, v); });
}

std::optional<bool> Lidacon::teclaPropia(QObject* o, QKeyEvent* k) {
    if (o != Text1) {
        return std::nullopt;
    }
    return teclaConcurso(k, [this] { return hayConcursosDatos(s.dbPal); });
}

} // namespace documentos
