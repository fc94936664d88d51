#include "clocks/registro/VentanaReloj.h"

#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/fs/PathResolver.h"
#include "platform/ui/ChangeWatch.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Widgets.h"

#include <QAction>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace registro {

const FormaVentana& formaVentana(Registro r) {
    static const FormaVentana formas[] = {
        {.registro = Registro::Tipes,
         .nombre = QString(core::ventanas::RTipe),
         .caption = u"Tipe"_s,
         .estado = u"Mantenimiento de Relojes Tipes"_s,
         .prefijo = u"bt"_s,
         .columnas = {{u"Club"_s, 700},
                      {u"Nombre"_s, 3800},
                      {u"Re"_s, 600},
                      {u"TA"_s, 500},
                      {u"Cl"_s, 500},
                      {u"Ruta"_s, 3400}},
         .cajas = {{u"Text3"_s, u"Re"_s},
                   {u"Text4"_s, u"TA"_s},
                   {u"Text5"_s, u"Cl"_s},
                   {u"Text6"_s, u"Ruta"_s}},
         .guardaAlSalir = true,
         .preguntaBarra = u"Deseas Borrar el Club "_s,
         .preguntaTecla = u"Deseas Borrar el Club "_s,
         .teclasEnPasada = true,
         .izquierda = 1000},
        {.registro = Registro::Benzing,
         .nombre = QString(core::ventanas::RBenci),
         .caption = u"Mantenimiento Reloj Para Colombodromo"_s,
         .estado = u"Mantenimiento de Relojes Bencinc"_s,
         .columnas = {{u"Club"_s, 700}, {u"Nombre"_s, 3800}, {u"Ruta"_s, 5000}},
         .cajas = {{u"Text6"_s, u"Ruta"_s}},
         .buscarRuta = true},
        {.registro = Registro::Mega,
         .nombre = QString(core::ventanas::RMega),
         .caption = u"Mantenimiento Reloj Mega"_s,
         .estado = u"Mantenimiento de Relojes Mega"_s,
         .columnas = {{u"Club"_s, 700}, {u"Nombre"_s, 3800}, {u"Ruta"_s, 4000}},
         .cajas = {{u"Text6"_s, u"Ruta"_s}},
         .guardaAlSalir = true,
         .ancho = 8900},
        {.registro = Registro::Deroru,
         .nombre = QString(core::ventanas::rderoru),
         .caption = u"Mantenimiento de los Relojes Deroru"_s,
         .estado = u"Mantenimiento de Relojes Deroru"_s,
         .columnas = {{u"Club"_s, 700}, {u"Nombre"_s, 3600}, {u"Ruta BD Ferlan"_s, 5000}},
         .cajas = {{u"Text6"_s, u"Ruta BD Ferlan"_s}},
         .buscarRuta = true,
         .soloPalomas = true,
         .ayuda = lookups::Ayuda::Club,
         .ancho = 9900,
         .alto = 4300},
    };
    return formas[static_cast<int>(r)];
}

namespace {

listas::DisposicionLista disposicion(const FormaVentana& f) {
    listas::DisposicionLista d;
    d.nombre = f.nombre;
    d.titulo = f.estado;
    d.caption = f.caption;
    const QString palabras[] = {u"Aceptar"_s,   u"Grabar"_s, u"Anular"_s,
                                u"Modificar"_s, u"Buscar"_s, u"Salir"_s};
    for (int i = 0; i < 6; ++i) {
        const QString n = QString::number(i + 1);
        // The keys act whatever the buttons' state: the window gates them itself.
        d.acciones.append({.clave = f.prefijo + n,
                           .tooltip = palabras[i],
                           .leyenda = (i == 5 ? u" "_s : QString()) + n + u' ' + palabras[i],
                           .deTemporada = i < 4,
                           .teclaSiempre = true,
                           .texto = palabras[i]});
    }
    d.barra.nombreLeyenda = u"Frame1"_s;
    d.barra.leyendaVertical = true;
    d.columnas = f.columnas;
    d.partes = {.titulo = false,
                .orden = false,
                .busqueda = false,
                .alta = false,
                .cambio = false,
                .panel = false};
    d.anchoTwips = f.ancho;
    d.altoTwips = f.alto;
    return d;
}

} // namespace

VentanaReloj::VentanaReloj(ProgramState& state, Registro r, QWidget* parent)
    : VentanaListaBase(state, disposicion(formaVentana(r)), parent), f_(formaVentana(r)) {
    if (!s.dbReloj.isOpen()) {
        // Missing at start: nothing to keep the settings in.
        throw db::Error(db::Error::FileNotFound, u"La Base de Datos Reloj.mdb,No Existe"_s);
    }
    construir(true);

    Frame2 = ui::groupBox(this, {}, u"Frame2"_s);
    auto* g = new QGridLayout(Frame2);
    Text1 = ui::lineEdit(Frame2, u"Text1"_s, 4);
    Text2 = ui::lineEdit(Frame2, u"Text2"_s);
    // The club's name is shown, never typed: Enter and Tab pass it by.
    ui::lockBox(Text2);
    Text2->setFocusPolicy(Qt::NoFocus);
    const TablaRegistro& t = tablaRegistro(f_.registro);
    const db::TextWidths ancho(s.dbReloj, t.tabla);
    ui::limitTo(Text1, ancho(t.codigo));
    QList<std::pair<QString, QLineEdit*>> columnas{{u"Club"_s, Text1}, {u"Nombre"_s, Text2}};
    for (int i = 0; i < f_.cajas.size(); ++i) {
        QLineEdit* caja = ui::lineEdit(Frame2, f_.cajas[i].nombre);
        ui::limitTo(caja, ancho(t.campos[i]));
        cajas_ << caja;
        columnas.append({f_.cajas[i].etiqueta, caja});
    }
    for (int c = 0; c < columnas.size(); ++c) {
        auto* l = new QLabel(columnas[c].first, Frame2);
        l->setBuddy(columnas[c].second);
        g->addWidget(l, 0, c);
        g->addWidget(columnas[c].second, 1, c);
        columnas[c].second->installEventFilter(this);
    }
    // The short boxes as wide as what they take; the name and the folder share the rest.
    const QFontMetrics fm(Text1->font());
    for (QLineEdit* corta :
         {Text1, cajas_.size() > 1 ? cajas_[0] : nullptr, cajas_.size() > 1 ? cajas_[1] : nullptr,
          cajas_.size() > 1 ? cajas_[2] : nullptr}) {
        if (corta) {
            corta->setFixedWidth(fm.horizontalAdvance(u'W') * qMax(corta->maxLength(), 2) + 12);
        }
    }
    g->setColumnStretch(1, 2);
    g->setColumnStretch(columnas.size() - 1, 3);
    if (f_.buscarRuta) {
        Command1 = ui::button(Frame2, u"Buscar Ruta"_s, u"Command1"_s);
        Command2 = ui::button(Frame2, u"Aceptar"_s, u"Command2"_s);
        g->addWidget(Command1, 1, columnas.size());
        g->addWidget(Command2, 1, columnas.size() + 1);
        ui::onClicked(Command1, s.services.dialogs, [this] { proteger([this] { buscarRuta(); }); });
        ui::onClicked(Command2, s.services.dialogs, [this] {
            proteger([this] {
                guardar();
                if (f_.soloPalomas) {
                    Command2->hide();
                }
            });
        });
        if (f_.soloPalomas) {
            Command1->hide();
            Command2->hide();
        }
    }
    cuerpo()->addWidget(Frame2);
    Frame2->hide();

    ui::FormBehaviour::install(this)->setLookup(Text1,
                                                [this] { proteger([this] { ayudaClub(); }); });
    cambios_ = new ui::ChangeWatch(this);
    cambios_->watch();

    s.ModoEdicion = false;
    move(ui::twipsToPixels(f_.izquierda), ui::twipsToPixels(f_.arriba));
    abrir();
    setWindowTitle(f_.caption);
}

void VentanaReloj::clistc() {
    llenarLista();
}

void VentanaReloj::clistn() {
    llenarLista();
}

void VentanaReloj::llenarLista() {
    ponerFilas(filasRegistro(s.dbReloj, s.dbPal, f_.registro), true);
    // After a change the changed row's place is selected again.
    if (s.ModoEdicion && filaModificada_ >= 0 && filaModificada_ < lista()->rowCount()) {
        lista()->clearSelection();
        lista()->selectRow(lista()->row(filaModificada_));
    }
}

void VentanaReloj::ejecutar(int numero) {
    const bool abierta = temporadaAbierta();
    if (numero <= 4 && !abierta) {
        return;
    }
    if (porTecla() && !abierta && !f_.teclasEnPasada) {
        return;
    }
    if (numero == 6) {
        reject();
        return;
    }
    if (!dejarCarpeta()) {
        return;
    }
    const QScopedValueRollback<bool> quieto(quieto_, true);
    switch (numero) {
    case 1:
        // What was typed is stored first; a refused entry stays to be mended.
        if (!Frame2->isVisible() || !cambios_->changed() || guardar()) {
            terminarEntrada();
        }
        break;
    case 2:
        empezarEntrada();
        break;
    case 3:
        borrarFila();
        break;
    case 4:
        modificarRegistro();
        break;
    case 5:
        buscarClub();
        break;
    default:
        break;
    }
}

void VentanaReloj::restablecer() {
    if (!Frame2->isVisible()) {
        habilitarPorTemporada();
    }
}

bool VentanaReloj::dejarCarpeta() {
    if (!f_.guardaAlSalir || !Frame2->isVisible() || focusWidget() != carpeta()) {
        return true;
    }
    return guardar();
}

void VentanaReloj::terminarEntrada() {
    habilitarPorTemporada();
    Frame2->hide();
    // What was typed and not stored is given up with the entry.
    cambios_->reset();
    lista()->setFocus();
}

void VentanaReloj::empezarEntrada() {
    s.ModoEdicion = false;
    codigoModificado_.clear();
    deshabilitarBotones();
    accion(1)->setEnabled(true);
    Frame2->show();
    irACodigo();
}

void VentanaReloj::irACodigo() {
    Text1->setFocus();
    if (!s.ModoEdicion) {
        vaciar();
    }
    Text1->selectAll();
}

void VentanaReloj::vaciar() {
    Text1->clear();
    Text2->clear();
    for (QLineEdit* c : std::as_const(cajas_)) {
        c->clear();
    }
    cambios_->reset();
}

void VentanaReloj::borrarFila() {
    QTreeWidgetItem* fila = lista()->selectedRow();
    if (!fila) {
        return;
    }
    const int indice = lista()->indexOfTopLevelItem(fila);
    const QString codigo = ui::ListView::key(fila);
    if (s.services.dialogs->destructive(porTecla() ? f_.preguntaTecla : f_.preguntaBarra,
                                        ui::Icon::None, u"Aviso"_s) != ui::Answer::Yes) {
        lista()->setFocus();
        return;
    }
    borrarEntrada(s.dbReloj, f_.registro, codigo);
    lista()->removeRow(fila);
    lista()->clearSelection();
    const int n = lista()->rowCount();
    if (n > 0) {
        // The row now in its place; after the last one, the new last.
        lista()->selectRow(lista()->row(qMin(indice, n - 1)));
    }
    lista()->setFocus();
}

void VentanaReloj::modificarRegistro() {
    QTreeWidgetItem* fila = lista()->selectedRow();
    if (!fila) {
        return;
    }
    s.ModoEdicion = true;
    filaModificada_ = lista()->indexOfTopLevelItem(fila);
    codigoModificado_ = ui::ListView::key(fila);
    Frame2->show();
    Text1->setText(fila->text(0));
    Text2->setText(fila->text(1));
    for (int i = 0; i < cajas_.size(); ++i) {
        cajas_[i]->setText(fila->text(i + 2));
    }
    cambios_->reset();
    irACodigo();
}

void VentanaReloj::buscarClub() {
    deshabilitarBotones();
    s.ModoEdicion = false;
    if (lookups::pedirBusqueda(s, lookups::TipoBusqueda::Club, this)) {
        QTreeWidgetItem* antes = lista()->selectedRow();
        if (QTreeWidgetItem* hallada = lista()->findRow(s.TextoBuscado)) {
            lista()->clearSelection();
            lista()->selectRow(hallada);
        } else {
            s.services.dialogs->message(u"Club no Encontrada"_s, ui::Buttons::Ok,
                                        ui::Icon::Information);
            if (antes) {
                lista()->selectRow(antes);
            }
        }
    }
    if (temporadaAbierta()) {
        barraNumerada()->habilitarTodas(true);
    }
    accion(5)->setEnabled(true);
    accion(6)->setEnabled(true);
    lista()->setFocus();
}

void VentanaReloj::ayudaClub() {
    if (!temporadaAbierta()) {
        return;
    }
    s.ModoEdicion = false;
    lookups::abrirAyuda(s, f_.ayuda, Text1);
}

void VentanaReloj::buscarRuta() {
    const QString elegido =
        s.services.dialogs->openFile(u"Abrir"_s, u"Todos los archivos (*.*)|*.mdb"_s);
    if (elegido.isEmpty()) {
        return; // cancelled: the box and the buttons stay as they were
    }
    const QString ruta = QDir::toNativeSeparators(elegido);
    const QString nombre = fs::fileTitle(elegido);
    if (f_.soloPalomas && nombre != u"Palomas.mdb"_s && nombre != u"palomas.mdb"_s) {
        s.services.dialogs->aviso(u"La BD no es correcta"_s);
        carpeta()->clear();
    } else if (carpeta()->maxLength() > 0 && ruta.size() > carpeta()->maxLength()) {
        // The box would cut it: a path that cannot be stored whole is not taken.
        s.services.dialogs->aviso(
            u"La ruta elegida tiene más de %1 caracteres y no cabe en el "
            u"registro. Elija un archivo de una carpeta más corta."_s.arg(carpeta()->maxLength()));
        return;
    } else {
        carpeta()->setText(ruta);
    }
    if (Command2) {
        Command2->show();
    }
}

bool VentanaReloj::guardar() {
    const QScopedValueRollback<bool> quieto(quieto_, true);
    if (f_.soloPalomas && carpeta()->text().isEmpty()) {
        return true; // no path: nothing to store
    }
    if (s.AyudaClubCargada) {
        s.ModoEdicion = false;
    }
    s.AyudaClubCargada = false;
    const bool cambio = s.ModoEdicion && !codigoModificado_.isEmpty();
    Entrada e{Text1->text(), {}};
    bool vacia = Text1->text().trimmed().isEmpty();
    for (QLineEdit* c : std::as_const(cajas_)) {
        e.valores << c->text();
        vacia = vacia && c->text().isEmpty();
    }
    if (vacia && !cambio) {
        return true; // nothing typed: nothing to store or refuse
    }
    const Rechazo r =
        guardarEntrada(s.dbReloj, f_.registro, cambio ? codigoModificado_ : QString(), e);
    if (r != Rechazo::Ninguno) {
        QLineEdit* volver = Text1;
        if (r == Rechazo::CodigoVacio) {
            s.services.dialogs->aviso(u"Codigo Incorrecto"_s);
        } else if (r == Rechazo::Existente) {
            s.services.dialogs->aviso(u"Club Existente"_s);
        } else {
            s.services.dialogs->aviso(
                u"La ruta no cabe en el registro con la barra \\ que se le añade al final: "
                u"escríbala con %1 caracteres como mucho."_s.arg(
                    anchoCarpeta(s.dbReloj, f_.registro) - 1));
            volver = carpeta();
        }
        Frame2->show();
        volver->setFocus();
        volver->selectAll();
        return false;
    }
    carpeta()->setText(carpetaGuardada(f_.registro, carpeta()->text()));
    cambios_->reset();
    llenarLista();
    if (cambio) {
        Frame2->hide();
        lista()->setFocus();
    } else if (Frame2->isVisible()) {
        irACodigo(); // the frame stays open for the next club
    }
    return true;
}

void VentanaReloj::mostrarNombre() {
    Text2->setText(nombreClub(s.dbPal, f_.registro, Text1->text()));
}

bool VentanaReloj::filtrar(QObject* o, QEvent* e) {
    const QEvent::Type t = e->type();
    if ((t == QEvent::FocusIn || t == QEvent::FocusOut) && !ui::isOwnFocusChange(e)) {
        return VentanaListaBase::filtrar(o, e);
    }
    if (o == Text1 && t == QEvent::FocusOut) {
        mostrarNombre();
    } else if (o == carpeta() && t == QEvent::FocusIn && f_.soloPalomas && Command1) {
        Command1->show();
    } else if (o == carpeta() && t == QEvent::FocusOut && f_.guardaAlSalir && !quieto_ &&
               Frame2->isVisible()) {
        guardar();
    }
    return VentanaListaBase::filtrar(o, e);
}

void VentanaReloj::reject() {
    // An entry typed and not stored is not lost without asking.
    if (Frame2 && Frame2->isVisible() && !cambios_->mayDiscard(*s.services.dialogs)) {
        return;
    }
    VentanaListaBase::reject();
}

} // namespace registro
