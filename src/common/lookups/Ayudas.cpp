/*
 * Sets up three maintenance lists, for clubs, members and races, on top of ListaAyuda. Each
 * constructor passes captions, columns and toolbar to construir, with a starting order taken from
 * the configuration row, and then calls llenar. filas turns the query rows of its area into list
 * rows in one of two orders, and buscar uses the same kind of flag to search by the first column
 * or by a name or date further right. Searches leave their text in ProgramState, which the windows
 * share.
 */
#include "common/lookups/Ayudas.h"

#include "common/lookups/ListaClubes.h"
#include "common/lookups/ListaConcursos.h"
#include "common/lookups/ListaSocios.h"
#include "core/NombresVentanas.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLayout>

using namespace Qt::StringLiterals;

namespace lookups {

// True when the configuration field holds a number other than 0: 1 and -1 give true, while 0, an
// empty field or text that is not a number gives false, since toInt() returns 0 for those.
bool opcionConfig(ProgramState& s, const QString& campo) {
    try {
        return db::fieldOrEmpty(s.rsConfig, campo).toInt() != 0;
    } catch (const db::Error&) {
        return false; // a row gone from under the recordset reads as none
    }
}

namespace {

template <class F> QList<ListaAyuda::Fila> convertir(const QList<F>& filas) {
    QList<ListaAyuda::Fila> r;
    for (const F& f : filas) {
        r << ListaAyuda::Fila{f.clave, f.columnas};
    }
    return r;
}

// Toolbar buttons: key and tool tip.
using Botones = QList<std::pair<QString, QString>>;

// Keys have a meaning only within their own list: "so14" is "Socios" here and "Modificar Codigo"
// among the races. The "Buscar" and "Salir" keys are repeated in the construir calls, so renaming
// one means changing both.
const Botones botonesClub{
    {u"so1"_s, u"Consultar"_s}, {u"so3"_s, u"Grabar uno nuevo"_s},
    {u"so5"_s, u"Borrar "_s},   {u"so7"_s, u"Modificar el Club"_s},
    {u"so9"_s, u"Buscar"_s},    {u"so12"_s, u"Anilla"_s},
    {u"so14"_s, u"Socios"_s},   {u"so16"_s, u"Modificar Codigo del Club"_s},
    {u"so18"_s, u"Salir "_s},
};

const Botones botonesSocio{
    {u"soc1"_s, u"Consultar"_s},
    {u"soc3"_s, u"Grabar uno nuevo"_s},
    {u"soc5"_s, u"Borrar "_s},
    {u"soc7"_s, u"Modificar"_s},
    {u"soc9"_s, u"Buscar"_s},
    {u"soc11"_s, u"Palomas"_s},
    {u"soc13"_s, u"Cambio de Licencia"_s},
    {u"soc15"_s, u"Anilla"_s},
    {u"soc17"_s, u"Salir"_s},
};

const Botones botonesConcurso{
    {u"so1"_s, u"Consultar"_s},
    {u"so3"_s, u"Grabar uno nuevo"_s},
    {u"so5"_s, u"Borrar "_s},
    {u"so7"_s, u"Modificar el Club"_s},
    {u"so9"_s, u"Buscar"_s},
    {u"so12"_s, u"Pal/Club"_s},
    {u"so14"_s, u"Modificar Codigo"_s},
    {u"so16"_s, u"Clasificación General"_s},
    {u"so18"_s, u"Salir "_s},
    {u"so20"_s, u"Anular las Palomas"_s},
};

} // namespace

// ---- Clubs

AyuClub1::AyuClub1(ProgramState& state, QWidget* parent)
    : ListaAyuda(state, QString(core::ventanas::AyuClub1), parent) {
    s.Consulta = false;
    s.IndiceLista = 1;
    using ui::ListColumn;
    // The unnamed true is escCierra, as the labelled call in AConcurso1 shows. The last argument
    // picks the first order, by code, when the field is not 0.
    construir({u"Mantenimiento de Club"_s,
               u"Ayuda de Club"_s,
               u"&Codigo"_s,
               u"&Nombre"_s,
               {ListColumn{u"codigo"_s, 700}, ListColumn{u"Nombre"_s, 3300},
                ListColumn{u"C.fed"_s, 600, Qt::AlignRight}, ListColumn{u"DNI"_s, 1300},
                ListColumn{u"Telefono"_s, 1300}, ListColumn{u"Anilla"_s, 700, Qt::AlignRight},
                ListColumn{u"Region"_s, 650, Qt::AlignHCenter},
                ListColumn{u"Socios"_s, 700, Qt::AlignRight}},
               botonesClub,
               u"so9"_s,
               u"so18"_s,
               true,
               /*buscarSinFilas=*/false,
               /*ocultarOrden=*/false},
              opcionConfig(s, u"confcoclu"_s));
    llenar();
}

QList<ListaAyuda::Fila> AyuClub1::filas(bool primera) {
    s.IndiceLista = 1;
    return convertir(filasClubes(s, primera ? OrdenClubes::Codigo : OrdenClubes::Nombre));
}

std::optional<Destino> AyuClub1::destino(const QString& formOrigen, const QString& caja) {
    return destinoClub(formOrigen, caja);
}

QString AyuClub1::mascaraBusqueda(bool primera) const {
    return primera ? u"00000"_s : QString(50, u' ');
}

QTreeWidgetItem* AyuClub1::buscar(bool primera, const QString& texto) {
    s.TextoBuscado = texto.trimmed();
    if (primera) {
        return lista()->findRow(s.TextoBuscado);
    }
    // A name takes two steps: buscarNombreClub turns the typed text into a club's name, then that
    // name is looked up, in upper case, among the columns after the first. TextoBuscado ends as
    // the name found, or stays as typed when there is none.
    const QString nombre = buscarNombreClub(s, s.TextoBuscado);
    if (nombre.isEmpty()) {
        return nullptr;
    }
    s.TextoBuscado = nombre;
    return lista()->findRow(nombre.toUpper(), ui::ListView::FindIn::SubItems);
}

// ---- Members

ASocio1::ASocio1(ProgramState& state, QWidget* parent)
    : ListaAyuda(state, QString(core::ventanas::ASocio1), parent) {
    ui::showStatusWhenActive(this, s.services.status, [] { return u"Mantenimiento de Socios"_s; });
    using ui::ListColumn;
    const bool primera = opcionConfig(s, u"confcosoc"_s);
    // The working year is appended to "20", so "07" gives "Año :2007"; it has to be two digits.
    // The flags after escCierra keep their defaults.
    construir(
        {u"Mantenimiento de Socios"_s,
         u"Mantenimiento de Socios Año :20"_s + s.AnoTrabajo,
         u"&Licencia"_s,
         u"&Nombre"_s,
         {ListColumn{u"Licencia"_s, 951}, ListColumn{u"Nombre"_s, 3440},
          ListColumn{u"Club"_s, 1000}, ListColumn{u"D.N.I"_s, 1440},
          ListColumn{u"Telefono"_s, 1201}, ListColumn{u"Categoria."_s, 1251, Qt::AlignHCenter}},
         botonesSocio,
         u"soc9"_s,
         u"soc17"_s,
         true},
        primera);
    Frame4 = new QGroupBox(u"Club"_s, this);
    Frame4->setObjectName(u"Frame4"_s);
    auto* h4 = new QHBoxLayout(Frame4);
    Combo1 = new QComboBox(Frame4);
    Combo1->setObjectName(u"Combo1"_s);
    h4->addWidget(Combo1);
    layout()->addWidget(Frame4);
    vigilarTeclas(Frame4);
    // isOpen is tested first because the shared club recordset may be closed. Without clubs the
    // frame is hidden, but Combo1 is filled all the same and filas still reads its current text.
    const bool hayClubes = s.rsClub.isOpen() && s.rsClub.recordCount() > 0;
    Combo1->addItems(opcionesClub(s));
    Frame4->setVisible(hayClubes);
    // activated is emitted for a choice made by the user, not for changes made by code, so setting
    // the combo from the program starts no refill.
    connect(Combo1, &QComboBox::activated, this, [this] {
        llenar();
        lista()->setFocus();
    });
    s.IndiceListaSocio = 1;
    s.ConsultaSocio = false;
    llenar();
    // These four stay disabled until alCerrar enables the same keys again, so both lists must be
    // kept equal.
    s.menus.setEnabled({u"boton15"_s, u"boton2"_s, u"m1salir"_s, u"m1socio"_s}, false);
}

QList<ListaAyuda::Fila> ASocio1::filas(bool primera) {
    // The pointer shows the hourglass with arrow while the list is filled.
    struct Espera {
        // Override cursors form a stack, so each set needs one restore. Being in the destructor,
        // the restore also happens when filasSocios throws.
        Espera() { QApplication::setOverrideCursor(Qt::BusyCursor); }
        ~Espera() { QApplication::restoreOverrideCursor(); }
    } espera;
    s.IndiceListaSocio = 1;
    const QString club = Combo1 ? Combo1->currentText() : u"Todos"_s;
    return convertir(filasSocios(s, primera ? OrdenSocios::Licencia : OrdenSocios::Nombre, club));
}

std::optional<Destino> ASocio1::destino(const QString& formOrigen, const QString& caja) {
    return destinoSocio(formOrigen, caja);
}

QString ASocio1::mascaraBusqueda(bool primera) const {
    return QString(primera ? 10 : 50, u' ');
}

QTreeWidgetItem* ASocio1::buscar(bool primera, const QString& texto) {
    if (primera) {
        s.TextoBuscado = texto; // the licence as typed, blanks included
        return lista()->findRow(s.TextoBuscado);
    }
    // Unlike the club search, an unknown name returns before TextoBuscado is assigned, so this
    // method leaves its earlier value in place.
    const QString nombre = buscarNombreSocio(s, texto);
    if (nombre.isEmpty()) {
        return nullptr;
    }
    s.TextoBuscado = nombre;
    return lista()->findRow(nombre.toUpper(), ui::ListView::FindIn::SubItems);
}

void ASocio1::alSalir() {
    if (s.services.status) {
        s.services.status->show(u"Federación Colombófila Kordiana"_s);
    }
}

void ASocio1::alCerrar() {
    s.menus.setEnabled({u"boton15"_s, u"boton2"_s, u"m1salir"_s, u"m1socio"_s}, true);
}

// ---- Races

AConcurso1::AConcurso1(ProgramState& state, QWidget* parent)
    : ListaAyuda(state, QString(core::ventanas::AConcurso1), parent) {
    using ui::ListColumn;
    construir(
        {u"Mantenimiento de Concursos"_s,
         u"Ayuda de Concursos"_s,
         u"&Codigo"_s,
         u"&Fecha"_s,
         {ListColumn{u"codigo"_s, 800}, ListColumn{u"Nombre"_s, 2800},
          ListColumn{u"Fecha"_s, 1101, Qt::AlignHCenter},
          ListColumn{u"NSF"_s, 701, Qt::AlignHCenter}, ListColumn{u"A/J"_s, 701, Qt::AlignHCenter},
          ListColumn{u"Ordenada"_s, 1200, Qt::AlignRight},
          ListColumn{u"Abcisa"_s, 1240, Qt::AlignRight},
          ListColumn{u"Huso"_s, 750, Qt::AlignHCenter}, ListColumn{u"Pal"_s, 700, Qt::AlignRight},
          ListColumn{u"Socios"_s, 500, Qt::AlignRight}},
         botonesConcurso,
         u"so9"_s,
         u"so18"_s,
         /*escCierra=*/false,
         /*buscarSinFilas=*/true,
         /*ocultarOrden=*/true,
         /*seleccionaFila=*/false},
        opcionConfig(s, u"confcocon"_s));
    llenar();
}

// The confutm option is read again on each call, so the rows follow the value rsConfig holds at
// that moment.
QList<ListaAyuda::Fila> AConcurso1::filas(bool primera) {
    return convertir(filasConcursos(s, primera ? OrdenConcursos::Codigo : OrdenConcursos::Fecha,
                                    opcionConfig(s, u"confutm"_s)));
}

std::optional<Destino> AConcurso1::destino(const QString& formOrigen, const QString& caja) {
    return destinoConcurso(formOrigen, caja);
}

QString AConcurso1::mascaraBusqueda(bool primera) const {
    return primera ? QString(6, u' ') : u"  /  /    "_s;
}

QTreeWidgetItem* AConcurso1::buscar(bool primera, const QString& texto) {
    if (primera) {
        s.TextoBuscado = texto.trimmed();
        return lista()->findRow(s.TextoBuscado);
    }
    // Another shape of date finds nothing rather than the previous search again.
    const auto fecha = fechaBuscada(texto);
    if (!fecha) {
        return nullptr;
    }
    // The date as fechaBuscada returns it, not as typed, is kept and matched; the date is not in
    // the first column, hence SubItems.
    s.TextoBuscado = *fecha;
    return lista()->findRow(*fecha, ui::ListView::FindIn::SubItems);
}

} // namespace lookups
