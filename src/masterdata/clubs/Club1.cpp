#include "masterdata/clubs/Club1.h"

#include "app/ProgramState.h"
#include "masterdata/clubs/Club.h"
#include "masterdata/clubs/ClubDatos.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WindowOpener.h"
#include "platform/vb/Format.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace clubs {

namespace {

ui::DisposicionLista disposicion() {
    ui::DisposicionLista d;
    d.nombre = u"Club1"_s;
    d.titulo = u"Mantenimiento de Club"_s;
    d.caption = u"Mantenimiento de Club Año :20"_s;
    d.tituloRegistro = u"Mantenimiento de Club"_s;
    d.nombreRegistro = u"Club"_s;
    // key, tooltip, legend, open season only, needs rows, Ctrl key
    d.acciones = {{
        {u"so1"_s, u"Consultar un Club"_s, u"1 Consultar"_s, false, true, true},
        {u"so3"_s, u"Grabar un Club nuevo"_s, u"2 Alta"_s, true, false, true},
        {u"so5"_s, u"Borrar un Club "_s, u"3 Borrar"_s, true, true, true},
        {u"so7"_s, u"Modificar el Club"_s, u"4 Modificar"_s, true, true, true},
        {u"so9"_s, u"Buscar un Club"_s, u"5 Buscar"_s, false, true, true},
        {u"so12"_s, u"Anilla del Club"_s, u"6 Anilla"_s, false, true, true},
        // Ctrl+7 has no action of its own.
        {u"so14"_s, u"Ver Socios del Club"_s, u"7 Socios"_s, false, true, false},
        {u"so16"_s, u"Cambiar el Codigo del Club"_s, u"8 Mof. Codigo"_s, true, true, true},
        {u"so18"_s, u"Salir "_s, u"9 Salir"_s, false, false, true},
    }};
    d.columnas = {
        {u"codigo"_s, 700, Qt::AlignLeft},    {u"Nombre"_s, 4001, Qt::AlignLeft},
        {u"C.fed"_s, 600, Qt::AlignRight},    {u"NIF"_s, 1301, Qt::AlignLeft},
        {u"Telefono"_s, 1301, Qt::AlignLeft}, {u"Anilla"_s, 700, Qt::AlignRight},
        {u"Prov"_s, 650, Qt::AlignHCenter},   {u"Soc"_s, 700, Qt::AlignRight},
    };
    d.tituloAlta = u"Alta de Club"_s;
    d.largoAlta = 4;
    d.largoCodigoNuevo = 4;
    d.mascaraCodigo = u"00000"_s;
    d.avisoAlta = u"Escribir el Codigo sel Club"_s;
    d.existente = u"Club Existente"_s;
    d.menusOcupados = {u"boton15"_s, u"m1salir"_s, u"bot1"_s, u"m1club"_s};
    return d;
}

bool ordenConfigurado(ProgramState& s) {
    try {
        return s.rsConfig.isOpen() && !s.rsConfig.eof() && s.rsConfig.number(u"confcoclu"_s) != 0;
    } catch (const db::Error&) {
        return false;
    }
}

// The season of the configuration row as a number (0 when it cannot be read).
int temporadaConfig(ProgramState& s) {
    try {
        if (s.rsConfig.isOpen() && !s.rsConfig.eof()) {
            return static_cast<int>(s.rsConfig.number(u"confano"_s));
        }
    } catch (const db::Error&) {
    }
    return 0;
}

// Right-aligned in `ancho` characters; a longer text is shown whole.
QString alDerecha(const QString& t, int ancho) {
    return t.rightJustified(ancho, u' ', false);
}

} // namespace

Club1::Club1(ProgramState& state, QWidget* parent)
    : VentanaListaBase(state, disposicion(), parent) {
    construir(ordenConfigurado(s));
    construirPanel();
    move(ui::twipsToPixels(250), 0);
    abrir();
}

void Club1::construirPanel() {
    auto* g = new QGridLayout(panel());
    int fila = 0;
    int col = 0;
    auto par = [&](const QString& caption, const QString& clave) {
        auto* cap = new QLabel(caption, panel());
        auto* val = new QLabel(panel());
        val->setObjectName(u"Valor_"_s + clave);
        g->addWidget(cap, fila, col);
        g->addWidget(val, fila, col + 1);
        col += 2;
        if (col >= 6) {
            col = 0;
            ++fila;
        }
        valores_.insert(clave, val);
        return cap;
    };
    par(u"Nombre Abrev"_s, u"NombreAbrev"_s);
    par(u"Calle , Nº"_s, u"Calle"_s);
    par(u"Cod Postal"_s, u"CodPostal"_s);
    par(u"Poblacion"_s, u"Poblacion"_s);
    par(u"Provincia"_s, u"Provincia"_s);
    par(u"Correo Electronico"_s, u"Correo"_s);
    par(u"Telefono"_s, u"Telefono"_s);
    par(u"Fax"_s, u"Fax"_s);
    par(u"Observaciones"_s, u"Observaciones"_s);
    par(u"Nº de Registro :"_s, u"Registro"_s);
    par(u"Tipo:"_s, u"Tipo"_s);
    letraCaption_ = par(u"Letra Licencia"_s, u"Letra"_s);
    auto* zona = new QLabel(panel());
    zona->setObjectName(u"Valor_Zona"_s);
    valores_.insert(u"Zona"_s, zona);
    g->addWidget(zona, ++fila, 0, 1, 2);

    auto* marco = new QGroupBox(u"Cordenad Colombodromo"_s, panel());
    marco->setObjectName(u"Frame7"_s);
    Frame7 = marco;
    auto* h = new QHBoxLayout(marco);
    h->setSpacing(24);
    for (const QString& clave : {u"Y"_s, u"X"_s, u"Huso"_s}) {
        auto* l = new QLabel(marco);
        l->setObjectName(u"Valor_"_s + clave);
        valores_.insert(clave, l);
        h->addWidget(l, 1);
    }
    g->addWidget(marco, fila, 2, 1, 4);
    Frame7->hide();
    letraCaption_->hide();
    valores_.value(u"Letra"_s)->hide();
}

bool Club1::hayRegistros() const {
    try {
        return s.rsClub.isOpen() && s.rsClub.recordCount() > 0;
    } catch (const db::Error&) {
        return false;
    }
}

void Club1::clistc() {
    llenar(true);
}

void Club1::clistn() {
    llenar(false);
}

void Club1::llenar(bool porCodigo) {
    s.rsClub = s.dbPal.openRecordset(porCodigo ? u"select * from club order by val(ccodigo)"_s
                                               : u"select * from club order by cnombre"_s);
    mostrarDetalleSeleccion();
    if (s.rsClub.recordCount() == 0) {
        return; // the list keeps what it showed
    }
    lista()->clearRows();
    struct Cuenta {
        QString codigo;
        qint64 socios = 0;
        qint64 anillas = 0;
    };
    QList<Cuenta> cuentas;
    const int ancho = porCodigo ? 9 : 10;
    for (s.rsClub.moveFirst(); !s.rsClub.eof(); s.rsClub.moveNext()) {
        // Each column stands alone: one that cannot be read stays empty.
        auto leer = [this](const QString& campo) {
            try {
                return s.rsClub.text(campo);
            } catch (const db::Error&) {
                return QString();
            }
        };
        Cuenta c;
        c.codigo = leer(u"ccodigo"_s);
        try {
            c.anillas = static_cast<qint64>(
                s.dbPal
                    .openRecordset(u"select sum(cantidad) as n from aniclub where club = ?"_s,
                                   {c.codigo})
                    .number(u"n"_s));
            c.socios = static_cast<qint64>(
                s.dbPal
                    .openRecordset(u"select count(*) as n from socios where sclub = ?"_s,
                                   {c.codigo})
                    .number(u"n"_s));
        } catch (const db::Error&) {
        }
        const QString fed = leer(u"ccodfed"_s);
        lista()->addRow(
            c.codigo,
            {c.codigo, leer(u"cnombre"_s).toUpper(), fed.isEmpty() ? u" "_s : alDerecha(fed, 2),
             alDerecha(leer(u"cdni"_s), ancho), alDerecha(leer(u"ctelefono"_s), ancho),
             QString::number(c.anillas), leer(u"czona"_s).left(1), QString::number(c.socios)});
        cuentas.append(c);
    }
    if (porCodigo) {
        // The counts are kept in the club rows, in every season.
        try {
            s.dbPal.begin();
            for (const Cuenta& c : cuentas) {
                s.dbPal.execute(u"update club set csocio = ?, anillas = ? where ccodigo = ?"_s,
                                {c.socios, c.anillas, c.codigo});
            }
            s.dbPal.commit();
        } catch (const db::Error&) {
            s.dbPal.rollback();
        }
    }
    seleccionarIndice();
}

void Club1::mostrarDetalle(const QString& clave) {
    db::Recordset rs;
    try {
        rs = s.dbPal.openRecordset(u"select * from club where ccodigo = ?"_s, {clave});
    } catch (const db::Error&) {
        return;
    }
    if (rs.eof()) {
        return;
    }
    auto poner = [&](const QString& etiqueta, const QString& campo, bool recortar) {
        try {
            const QString t = rs.text(campo);
            valores_.value(etiqueta)->setText(recortar ? t.trimmed() : t);
        } catch (const db::Error&) {
        }
    };
    poner(u"NombreAbrev"_s, u"cnombrea"_s, true);
    poner(u"Calle"_s, u"ccalle"_s, true);
    poner(u"CodPostal"_s, u"ccodpostal"_s, true);
    poner(u"Poblacion"_s, u"cpoblacion"_s, true);
    poner(u"Provincia"_s, u"cprovincia"_s, true);
    poner(u"Correo"_s, u"ccorreo"_s, false);
    poner(u"Telefono"_s, u"ctelefono"_s, false);
    poner(u"Fax"_s, u"cfax"_s, false);
    poner(u"Observaciones"_s, u"cobser"_s, false);
    QString registro;
    if (temporadaConfig(s) > 2020 && rs.hasField(u"cregistro"_s)) {
        registro = rs.text(u"cregistro"_s);
    }
    valores_.value(u"Registro"_s)->setText(registro);

    QString zona = u"Sin Provincia"_s;
    try {
        if (s.rsZona.isOpen() && s.rsZona.recordCount() > 0 &&
            s.rsZona.findFirst(u"codigo = ?"_s, {rs.text(u"czona"_s)})) {
            zona = u"Provincia de : "_s + s.rsZona.text(u"nombre"_s);
        }
    } catch (const db::Error&) {
    }
    valores_.value(u"Zona"_s)->setText(zona);

    const QString tipo = rs.text(u"ntipo"_s);
    valores_.value(u"Tipo"_s)->setText(tipo.isEmpty() ? u"Normal"_s : tipo);
    const bool normal = tipo.trimmed().isEmpty() || tipo.trimmed() == u"Normal"_s;
    Frame7->setVisible(!normal);
    letraCaption_->setVisible(!normal);
    valores_.value(u"Letra"_s)->setVisible(!normal);
    if (!normal) {
        valores_.value(u"Y"_s)->setText(u"Y = "_s +
                                        vb::Format(rs.number(u"cordenada"_s), u"0.00"_s));
        valores_.value(u"X"_s)->setText(u"X =   "_s +
                                        vb::Format(rs.number(u"abcisa"_s), u"0.00"_s));
        valores_.value(u"Huso"_s)->setText(u"Huso = "_s + rs.text(u"huso"_s));
        valores_.value(u"Letra"_s)->setText(rs.text(u"letral"_s));
    }
}

QString Club1::nombreBuscado(const QString& texto) {
    s.rsClub = s.dbPal.openRecordset(u"select * from club order by cnombre"_s);
    // Compared here, not as a like-pattern, so "*" or "?" typed are plain letters.
    for (s.rsClub.moveFirst(); !s.rsClub.eof(); s.rsClub.moveNext()) {
        const QString nombre = s.rsClub.text(u"cnombre"_s);
        if (nombre.contains(texto, Qt::CaseInsensitive)) {
            return nombre;
        }
    }
    return {};
}

bool Club1::existeCodigo(const QString& codigo) {
    return existeClub(s.dbPal, codigo);
}

void Club1::cambiarCodigo(const QString& anterior, const QString& nuevo) {
    cambiarCodigoClub(s.dbPal, anterior, nuevo);
}

void Club1::borrar() {
    QTreeWidgetItem* fila = lista()->selectedRow();
    if (!fila) {
        return;
    }
    const QString clave = ui::ListView::key(fila);
    const int pos = posicionSeleccion();
    s.IndiceLista = pos;
    if (tieneSocios(s.dbPal, clave)) {
        s.services.dialogs->aviso(u"Este Club tiene Socios "_s);
        lista()->selectRow(lista()->row(pos - 1));
        lista()->setFocus();
        return;
    }
    if (s.services.dialogs->message(u"¿Desea Borrar el Club?"_s, ui::Buttons::YesNo,
                                    ui::Icon::Question, u"Atención"_s) != ui::Answer::Yes) {
        lista()->setFocus();
        return;
    }
    borrarClub(s.dbPal, clave);
    s.rsClub.requery();
    lista()->removeRow(fila);
    lista()->clearSelection();
    // The next club takes the deleted one's place; after the last, the new last.
    const int n = lista()->rowCount();
    if (n > 0) {
        lista()->selectRow(lista()->row(qMin(pos, n) - 1));
    } else {
        lista()->setCurrentItem(nullptr);
    }
    lista()->setFocus();
    mostrarDetalleSeleccion();
}

void Club1::ejecutar(int digito) {
    if (digito == 6) {
        if (hayRegistros()) {
            abrirAnillas();
        }
    } else if (digito == 7) {
        if (hayRegistros()) {
            abrirSocios();
        }
    } else {
        VentanaListaBase::ejecutar(digito);
    }
}

QWidget* Club1::crearRegistro() {
    return new Club(s, this);
}

void Club1::abrirAnillas() {
    QTreeWidgetItem* fila = lista()->selectedRow();
    if (!fila || !s.services.windows) {
        return;
    }
    const QString codigo = ui::ListView::key(fila);
    deshabilitarBotones();
    s.ClaveSeleccionada = codigo;
    s.rsAniclub = s.dbPal.openRecordset(u"select * from aniclub where club = ?"_s, {codigo});
    QWidget* w = s.services.windows->create(u"AnillaC"_s, this);
    w->setWindowTitle(u"Anillas del Club "_s + codigo);
    s.services.windows->showModal(w);
    habilitarPorTemporada();
}

void Club1::abrirSocios() {
    QTreeWidgetItem* fila = lista()->selectedRow();
    if (!fila || !s.services.windows) {
        return;
    }
    deshabilitarBotones();
    s.FormOrigen = objectName();
    s.ClaveSeleccionada = ui::ListView::key(fila);
    s.NombreElegido = fila->text(1);
    s.services.windows->showModal(s.services.windows->create(u"Soclub"_s, this));
    habilitarPorTemporada();
}

} // namespace clubs
