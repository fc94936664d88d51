/*
 * Builds the window for one race and carries its texts between the widgets and the concurso row.
 * The constructor reads the configuration and lays out the boxes, and cargar fills them with
 * defaults and then with the stored row. While the user moves about, filtrar turns focus events
 * into alEntrar and alSalir, which complete, tidy or refuse what was typed. On saving, validar
 * checks the boxes and leaves its decisions in fecha_, desplazamiento_ and recalcular_; guardar
 * relies on them, so it must run after validar.
 */
#include "races/racerecord/Concursos.h"

#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Vb.h"
#include "races/flight/ActualizarConcurso.h"
#include "races/racelist/BorradoConcurso.h"
#include "races/racerecord/GuardadoConcurso.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace fichaconcurso {

namespace {

// Text of a time box in which nothing was typed. The checks compare with it exactly, so it has to
// match the blank mask character by character.
const QString horaVacia = u"__:__"_s;

// Hour part of an "hh:mm" text. Unfilled places become spaces before Val reads them, so "7_:30"
// gives 7 and a blank box gives 0 instead of an error; a caller that must tell blank from midnight
// compares with horaVacia first.
int horas(const QString& t) {
    return static_cast<int>(vb::Val(t.left(2).replace(u'_', u' ')));
}
// Minute part, taken from the two characters after the colon: "07:45" gives 45, with the same
// treatment of unfilled places as in horas.
int minutos(const QString& t) {
    return static_cast<int>(vb::Val(t.mid(3, 2).replace(u'_', u' ')));
}

// Editable so that stored or defaulted texts that are not in the list, such as "Medio Fondo", can
// be shown through setEditText. NoInsert keeps typed text from being added to the list. An
// editable box also has the lineEdit that construir limits in length.
QComboBox* combo(const QString& nombre, const QStringList& items, QWidget* padre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->setEditable(true);
    c->addItems(items);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

} // namespace

// The order matters here: separador_ must be known before construir, which puts it in the date
// masks, and the widgets exist only after construir, so every show, hide and retitle comes later.
// Hidden boxes are still created and leerCajas still reads them, so their default texts count when
// the race is stored.
Concursos::Concursos(ProgramState& state, QWidget* parent)
    : VentanaRegistro(state, QString(Nombre), u"Mantenimiento de Concursos"_s, parent) {
    const QString comunidad = db::textOrEmpty(s.rsConfig, u"comunidad"_s);
    confano_ = core::valorAno(core::confanoActual(s));
    // Only the first character of the configured separator is used; with an empty setting the '/'
    // given in the class stays.
    if (!s.SeparadorFecha.isEmpty()) {
        separador_ = s.SeparadorFecha[0];
    }
    const QVariant utm = db::fieldOrEmpty(s.rsConfig, u"confutm"_s);
    // A missing setting counts as UTM; only a value that converts to false selects degrees,
    // minutes and seconds. This one flag decides which frame is visible, which columns cargar
    // reads and which ones guardarConcurso writes.
    wcord_ = !utm.isValid() || utm.toBool();
    construir();

    // Added only for this region, yet cargar can show the text anywhere, because the box is
    // editable and the letter C is in its table.
    if (comunidad == u"Kordia") {
        Combo4->addItem(u"CEspecial"_s);
    }
    // The sector box appears from 2022 on, the same limit as the "> 2021" tests around nsector in
    // cargar and guardarConcurso. The three places have to change together.
    Label37->setVisible(confano_ >= 2022);
    caja(u"Text26"_s)->setVisible(confano_ >= 2022);
    if (wcord_) {
        Frame4->setTitle(u"Coordenadas UTM"_s);
        Frame10->hide();
    } else {
        Frame4->hide();
        Frame10->setTitle(u"Coordenadas Geograficas"_s);
    }
    setWindowTitle(u"Mantenimiento de Concursos Año : 20"_s + s.AnoTrabajo);
    resize(ui::twipsToPixels(11900), ui::twipsToPixels(8800));
    Label28->setVisible(comunidad == u"Brezalia");
    caja(u"Text8"_s)->setVisible(comunidad == u"Brezalia");
    const bool editable = esInstalacionFederacion(s) && comunidad == u"Kordia";
    Label36->setVisible(editable);
    Combo6->setVisible(editable);
}

// Creates every widget and registers each text box in cajas_ under its object name. Since caja
// returns null for a name that is not there, a box renamed here must be renamed in the lookups of
// the other methods too.
void Concursos::construir() {
    auto* v = new QVBoxLayout(this);
    auto* titulo = new QLabel(u"MANTENIMIENTO DE CONCURSO"_s, this);
    v->addWidget(titulo);
    // A largo of 0 would leave the length unlimited. The insertion in cajas_ is what makes the box
    // reachable through caja and gives it the event filter further down.
    auto nueva = [this](const QString& nombre, QWidget* padre, int largo) {
        auto* e = new QLineEdit(padre);
        e->setObjectName(nombre);
        if (largo > 0) {
            e->setMaxLength(largo);
        }
        cajas_.insert(nombre, e);
        return e;
    };
    // Masked boxes enter the same table as the plain ones, so poner can fill "amanecer" or
    // "Suelta" by name, and their focus changes are watched without a separate loop.
    auto mascara = [this](const QString& nombre, const QString& m, QWidget* padre) {
        auto* e = new ui::MaskedEdit(m, padre);
        e->setObjectName(nombre);
        cajas_.insert(nombre, e);
        return e;
    };
    // With '/' this gives "##/##/####", ten places when filled, which is the length and layout
    // that fechaDeCaja demands.
    const QString mFecha = u"##"_s + separador_ + u"##"_s + separador_ + u"####"_s;

    auto* generales = new QGroupBox(u"Datos Generales"_s, this);
    auto* g = new QGridLayout(generales);
    // Puts the label in column c and its widget in c + 1. The buddy link makes the & letter of the
    // label move the focus to the widget. The label is returned because some of them are hidden
    // together with their box.
    auto fila = [](QGridLayout* l, int f, int c, const QString& texto, QWidget* w) {
        auto* et = new QLabel(texto, w->parentWidget());
        et->setBuddy(w);
        l->addWidget(et, f, c);
        l->addWidget(w, f, c + 1);
        return et;
    };
    QLineEdit* t1 = nueva(u"Text1"_s, generales, 8);
    // The code is the key of the race and comes from clave, so it can't be typed. ClickFocus also
    // keeps it out of the Tab chain.
    t1->setReadOnly(true);
    t1->setFocusPolicy(Qt::ClickFocus);
    fila(g, 0, 0, u"Codigo :"_s, t1);
    fila(g, 1, 0, u"&Nombre :"_s, nueva(u"Text2(0)"_s, generales, 50));
    fila(g, 2, 0, u"&Provincia"_s, nueva(u"Text7"_s, generales, 25));
    fila(g, 3, 0, u"Tipo"_s, nueva(u"Text5"_s, generales, 50));
    fila(g, 4, 0, u"Observaciones"_s, nueva(u"Text13"_s, generales, 50));
    v->addWidget(generales);

    auto* medio = new QHBoxLayout;
    auto* fechas = new QGroupBox(u"Fecha de Enceste y Suelta"_s, this);
    auto* gf = new QGridLayout(fechas);
    Text18 = mascara(u"Text18"_s, mFecha, fechas);
    fila(gf, 0, 0, u"F.&Enceste"_s, Text18);
    Text6 = mascara(u"Text6"_s, mFecha, fechas);
    fila(gf, 1, 0, u"F. &Suelta"_s, Text6);
    Label37 = fila(gf, 2, 0, u"Nº Sectores"_s, nueva(u"Text26"_s, fechas, 1));
    medio->addWidget(fechas);

    Frame4 = new QGroupBox(u"Coordenadas"_s, this);
    Frame4->setObjectName(u"Frame4"_s);
    auto* g4 = new QGridLayout(Frame4);
    fila(g4, 0, 0, u"Ordenada(&Y)"_s, nueva(u"Text2(1)"_s, Frame4, 10));
    fila(g4, 1, 0, u"Abscisa   (&X)"_s, nueva(u"Text2(2)"_s, Frame4, 10));
    Label20 = fila(g4, 2, 0, u"H&uso :"_s, nueva(u"Text2(3)"_s, Frame4, 2));
    Label20->setObjectName(u"Label20"_s);
    medio->addWidget(Frame4);

    Frame10 = new QGroupBox(u"Coordenadas Geograficas"_s, this);
    Frame10->setObjectName(u"Frame10"_s);
    auto* g10 = new QGridLayout(Frame10);
    g10->addWidget(new QLabel(u"  G        Min      Seg       N/S"_s, Frame10), 0, 1, 1, 4);
    g10->addWidget(new QLabel(u"Y"_s, Frame10), 1, 0);
    // Column 0 holds the axis letter, so the four boxes take columns 1 to 4: degrees, minutes,
    // seconds and hemisphere. The counter goes back to 1 for the second axis.
    int c = 1;
    for (const auto& [n, l] :
         {std::pair{u"Text14"_s, 3}, {u"Text15"_s, 3}, {u"Text19"_s, 6}, {u"Text20"_s, 1}}) {
        g10->addWidget(nueva(n, Frame10, l), 1, c++);
    }
    g10->addWidget(new QLabel(u"        G        M        Seg     E/W"_s, Frame10), 2, 1, 1, 4);
    g10->addWidget(new QLabel(u"X"_s, Frame10), 3, 0);
    c = 1;
    for (const auto& [n, l] :
         {std::pair{u"Text21"_s, 3}, {u"Text22"_s, 3}, {u"Text24"_s, 6}, {u"Text25"_s, 1}}) {
        g10->addWidget(nueva(n, Frame10, l), 3, c++);
    }
    medio->addWidget(Frame10);
    v->addLayout(medio);

    auto* abajo = new QHBoxLayout;
    auto* modalidades = new QGroupBox(u"Modalidades"_s, this);
    auto* gm = new QGridLayout(modalidades);
    Combo2 = combo(u"Combo2"_s,
                   {u"Nacional"_s, u"Regional"_s, u"Social"_s, u"Pichón"_s, u"Federativo"_s,
                    u"Exposicion"_s, u"Rayon"_s, u"InterNacional"_s, u"InterClub"_s, u"Derby"_s},
                   modalidades);
    fila(gm, 0, 0, u"N&a/So/Fe"_s, Combo2);
    Combo3 = combo(u"Combo3"_s, {u"Adultas"_s, u"Jovenes"_s, u"Pal.Año"_s}, modalidades);
    Combo3->setEditText(u"Adulto"_s);
    fila(gm, 1, 0, u"Adu/&Jov."_s, Combo3);
    Combo4 = combo(u"Combo4"_s,
                   {u"Velocidad"_s, u"M Fondo"_s, u"Fondo"_s, u"G Fondo"_s, u"Entrenamiento"_s,
                    u"Jovenes"_s, u"Pal.Año"_s},
                   modalidades);
    fila(gm, 2, 0, u"M Campto"_s, Combo4);
    abajo->addWidget(modalidades);

    auto* diasBox = new QGroupBox(u"Dias de la Suelta"_s, this);
    auto* gd = new QGridLayout(diasBox);
    fila(gd, 0, 0, u"&Dias"_s, nueva(u"Text3"_s, diasBox, 4))->parentWidget();
    amanecer = mascara(u"amanecer"_s, u"__:__"_s, diasBox);
    fila(gd, 1, 0, u"A&manecer"_s, amanecer);
    Atardecer = mascara(u"Atardecer"_s, u"__:__"_s, diasBox);
    fila(gd, 2, 0, u"A&tardecer"_s, Atardecer);
    abajo->addWidget(diasBox);

    auto* otros = new QGroupBox(u"Otros Datos"_s, this);
    auto* go = new QGridLayout(otros);
    Suelta = mascara(u"Suelta"_s, u"__:__"_s, otros);
    fila(go, 0, 0, u"&Hora Suelta"_s, Suelta);
    fila(go, 1, 0, u"% &Listado"_s, nueva(u"Text4"_s, otros, 5));
    Combo1 = combo(u"Combo1"_s, {u"Si"_s, u"No"_s}, otros);
    fila(go, 2, 0, u"Controlar &Censo"_s, Combo1);
    Label28 = fila(go, 3, 0, u"Coeficiente"_s, nueva(u"Text8"_s, otros, 8));
    abajo->addWidget(otros);

    auto* datos = new QGroupBox(u"Datos"_s, this);
    auto* gdat = new QGridLayout(datos);
    fila(gdat, 0, 0, u"Nº Socios"_s, nueva(u"Text16"_s, datos, 9));
    fila(gdat, 1, 0, u"Nº Palomas"_s, nueva(u"Text17"_s, datos, 9));
    fila(gdat, 2, 0, u"P.Clasificadas"_s, nueva(u"Text10"_s, datos, 5));
    fila(gdat, 3, 0, u"Modalidad "_s, nueva(u"Text9"_s, datos, 12));
    fila(gdat, 4, 0, u"Nº Club "_s, nueva(u"Text11"_s, datos, 9));
    fila(gdat, 5, 0, u"Pal Grabadas"_s, nueva(u"Text12"_s, datos, 9));
    Combo6 = combo(u"Combo6"_s, {u"Si"_s, u"No"_s}, datos);
    Label36 = fila(gdat, 6, 0, u"Editable"_s, Combo6);
    abajo->addWidget(datos);
    v->addLayout(abajo);

    auto* opciones = new QGroupBox(u"Opciones"_s, this);
    opciones->setLayout(botonera());
    v->addWidget(opciones);
    // The combos are not in cajas_ and need their own loop for the event filter. The limit of 13
    // characters just fits the longest items, "Entrenamiento" and "InterNacional"; a longer item
    // would be cut.
    for (QComboBox* cb : {Combo1, Combo2, Combo3, Combo4, Combo6}) {
        cb->installEventFilter(this);
        cb->lineEdit()->setMaxLength(13);
    }
    for (QLineEdit* e : std::as_const(cajas_)) {
        e->installEventFilter(this);
    }
    // Enter and Tab go through the boxes as they are laid out: frame by
    // frame, top to bottom, then the buttons.
    QList<QWidget*> orden{caja(u"Text2(0)"_s),
                          caja(u"Text7"_s),
                          caja(u"Text5"_s),
                          caja(u"Text13"_s),
                          Text18,
                          Text6,
                          caja(u"Text26"_s),
                          caja(u"Text2(1)"_s),
                          caja(u"Text2(2)"_s),
                          caja(u"Text2(3)"_s),
                          caja(u"Text14"_s),
                          caja(u"Text15"_s),
                          caja(u"Text19"_s),
                          caja(u"Text20"_s),
                          caja(u"Text21"_s),
                          caja(u"Text22"_s),
                          caja(u"Text24"_s),
                          caja(u"Text25"_s),
                          Combo2,
                          Combo3,
                          Combo4,
                          caja(u"Text3"_s),
                          amanecer,
                          Atardecer,
                          Suelta,
                          caja(u"Text4"_s),
                          Combo1,
                          caja(u"Text8"_s),
                          caja(u"Text16"_s),
                          caja(u"Text17"_s),
                          caja(u"Text10"_s),
                          caja(u"Text9"_s),
                          caja(u"Text11"_s),
                          caja(u"Text12"_s),
                          Combo6,
                          Command1,
                          Command2,
                          Command3};
    // setTabOrder links two widgets at a time, so the chain is built from neighbouring pairs. A
    // widget added to the window needs its place in this list as well.
    for (qsizetype i = 1; i < orden.size(); ++i) {
        setTabOrder(orden[i - 1], orden[i]);
    }
}

// Sets the defaults first and then lets the stored row write over them. A new race stops after the
// defaults, and a null column generally leaves its default in place: a race with no cociento shows
// 100.
void Concursos::cargar() {
    // The initial texts of a new race.
    caja(u"Text2(1)"_s)->setText(u"0"_s);
    caja(u"Text2(2)"_s)->setText(u"0"_s);
    caja(u"Text2(3)"_s)->setText(u"30"_s);
    caja(u"Text3"_s)->setText(u"2"_s);
    caja(u"Text4"_s)->setText(u"100"_s);
    caja(u"Text8"_s)->setText(u"1"_s);
    for (const char16_t* n : {u"Text16", u"Text17", u"Text10", u"Text11", u"Text12"}) {
        caja(QString::fromUtf16(n))->setText(u"0"_s);
    }
    Combo1->setEditText(u"Si"_s);
    Combo2->setEditText(u"Nacional"_s);
    Combo4->setEditText(u"Velocidad"_s);
    Combo6->setEditText(u"Si"_s);
    // The trimmed key is both the text shown and the value searched for in cocodigo.
    const QString codigo = clave().trimmed();
    caja(u"Text1"_s)->setText(codigo);
    // In add mode dia1_ is never taken from a row here, and validar returns early for a new race,
    // so no arrival days are moved.
    if (alta()) {
        return;
    }
    s.rsConcurso2 = s.dbPal.openRecordset(u"select * from concurso where cocodigo = ?"_s, {codigo});
    const db::Recordset& rs = s.rsConcurso2;
    if (rs.eof()) {
        return;
    }
    // Hands the open row to the base class; guardar gets a row back through filaCargada and passes
    // it to guardarConcurso.
    conservarFila(s.rsConcurso2);
    // A column without a valid value and a column holding null are treated alike.
    auto nulo = [&rs](const char16_t* c) {
        const QVariant v = rs.value(QString::fromUtf16(c));
        return !v.isValid() || v.isNull();
    };
    // Copies one column to one box and leaves the box alone when the column is null. Numbers pass
    // through CStr, so they get its notation and not the one of QVariant. Names are raised to
    // upper case on request, as alSalir does when they are typed.
    auto poner = [&](const char16_t* n, const char16_t* c, bool mayus = false) {
        if (!nulo(c)) {
            const QVariant v = rs.value(QString::fromUtf16(c));
            const QString t = vb::holdsNumber(v) ? vb::CStr(v.toDouble()) : v.toString();
            caja(QString::fromUtf16(n))->setText(mayus ? vb::UCase(t) : t);
        }
    };
    caja(u"Text1"_s)->setText(vb::Trim(rs.text(u"cocodigo"_s)));
    poner(u"Text2(0)", u"conombre", true);
    poner(u"Text7", u"coprovincia", true);
    if (!nulo(u"cofecha")) {
        Text6->setText(vb::Format(rs.value(u"cofecha"_s), u"dd/mm/yyyy"_s, separador_));
    }
    if (confano_ > 2021) {
        // An empty sector shows as "1", the same value guardarConcurso stores for an empty box.
        const QString sector = rs.text(u"nsector"_s);
        caja(u"Text26"_s)->setText(sector.isEmpty() ? u"1"_s : vb::UCase(sector));
    }
    if (confano_ > 2008) {
        // The basketing date is kept as text, not as a date. Null blanks the box, a readable date
        // is written again with the current separator, and any other text, the stored blank mask
        // included, is shown as it is.
        if (nulo(u"coenceste")) {
            Text18->clearToBlank();
        } else {
            const QString t = rs.text(u"coenceste"_s);
            const auto d = fechaDeCaja(t, separador_);
            Text18->setText(d ? vb::Format(*d, u"dd/mm/yyyy"_s, separador_) : t);
        }
    }
    if (wcord_) {
        // Both coordinates are shown with two decimals, the format that alSalir and
        // guardarConcurso also apply: 4470000.5 becomes 4470000.50, with the decimal sign that
        // Format uses.
        for (const auto& [n, c] :
             {std::pair{u"Text2(1)", u"coordenada"}, {u"Text2(2)", u"coabcisa"}}) {
            if (!nulo(c)) {
                caja(QString::fromUtf16(n))
                    ->setText(vb::Format(rs.value(QString::fromUtf16(c)), u"0.00"_s));
            }
        }
        poner(u"Text2(3)", u"cohuso");
    } else {
        for (const auto& [n, c] : {std::pair{u"Text14", u"latcg"},
                                   {u"Text15", u"latcm"},
                                   {u"Text19", u"latcs"},
                                   {u"Text21", u"longcg"},
                                   {u"Text22", u"loncm"},
                                   {u"Text24", u"loncs"},
                                   {u"Text25", u"loncew"},
                                   {u"Text20", u"latcns"}}) {
            poner(n, c);
        }
    }
    for (const auto& [n, c] : {std::pair{u"Text3", u"codias"},
                               {u"Text5", u"cotipo"},
                               {u"amanecer", u"coamanecer"},
                               {u"Atardecer", u"coatardecer"},
                               {u"Suelta", u"cosuelta"},
                               {u"Text4", u"cociento"},
                               {u"Text13", u"coobservaciones"},
                               {u"Text9", u"comodalidad"},
                               {u"Text10", u"copalclasf"},
                               {u"Text11", u"coclubreales"},
                               {u"Text12", u"copalreales"},
                               {u"Text16", u"consocios"},
                               {u"Text17", u"copalomas"}}) {
        poner(n, c);
    }
    // A null coefficient shows as 1.
    caja(u"Text8"_s)->setText(nulo(u"coef") ? u"1"_s : vb::CStr(rs.number(u"coef"_s)));
    const QString censo = rs.text(u"coconcens"_s);
    // Only "No" or an empty column means no; any other stored text shows as "Si". The comparison
    // is exact, which is why alSalir turns a typed "NO" into "No".
    Combo1->setEditText(censo == u"No" || censo.isEmpty() ? u"No"_s : u"Si"_s);
    // Translates a stored letter into the text of a combo. With an unknown letter the combo keeps
    // its earlier text, "Nacional" for Combo2. Each text must lead back to its own letter on
    // saving: "Regional" comes from A and letraLista gives A again, and "Medio Fondo" comes from M
    // and gives M by its first letter.
    auto letra = [&rs](const char16_t* c,
                       std::initializer_list<std::pair<const char16_t*, const char16_t*>> t,
                       QComboBox* cb) {
        const QString v = rs.text(QString::fromUtf16(c));
        for (const auto& [l, texto] : t) {
            if (v == QStringView(l)) {
                cb->setEditText(QString::fromUtf16(texto));
            }
        }
    };
    letra(u"conasofe",
          {{u"N", u"Nacional"},
           {u"S", u"Social"},
           {u"F", u"Federativo"},
           {u"A", u"Regional"},
           {u"P", u"Pichon"},
           {u"E", u"Exposicion"},
           {u"R", u"Rayon"},
           {u"M", u"InterNacional"},
           {u"I", u"InterClub"},
           {u"D", u"Derby"}},
          Combo2);
    letra(u"coadujov", {{u"A", u"Adulta"}, {u"J", u"Jovenes"}, {u"P", u"P.Año"}}, Combo3);
    letra(u"mcampto",
          {{u"E", u"Entrenamiento"},
           {u"V", u"Velocidad"},
           {u"M", u"Medio Fondo"},
           {u"F", u"Fondo"},
           {u"G", u"Gran Fondo"},
           {u"J", u"Jovenes"},
           {u"P", u"P.Año"},
           {u"C", u"CEspecial"}},
          Combo4);
    // Without a stored value the "Si" set at the start stays.
    if (!nulo(u"edi")) {
        Combo6->setEditText(rs.text(u"edi"_s));
    }
    // Reads the box filled above, so it has to come after the cofecha step. An unreadable or
    // missing date leaves dia1_ invalid, and validar then saves without asking about a shift.
    dia1_ = fechaDeCaja(Text6->text(), separador_).value_or(QDate());
    dia2_ = dia1_;
}

// Prepares a box as the focus arrives. The code box hides the accept button and gets its key back.
// An empty Combo1 or Combo3 gets a proposal, while one that already has a text keeps it.
void Concursos::alEntrar(QObject* o) {
    if (o == caja(u"Text1"_s)) {
        mostrarAceptar(false);
        caja(u"Text1"_s)->setText(clave().trimmed());
    } else if (o == Text6) {
        if (!Text6->isBlank()) {
            if (const auto d = fechaDeCaja(Text6->text(), separador_)) {
                dia1_ = *d;
            }
        }
    } else if (o == Combo1 && Combo1->currentText().isEmpty()) {
        // The proposal depends on the first letter of the race class: "Nacional" and "Federativo"
        // give "Si", "Social" gives "No".
        const QString l = Combo2->currentText().left(1);
        Combo1->setEditText(l == u"F" || l == u"N" ? u"Si"_s : u"No"_s);
    } else if (o == Combo3 && Combo3->currentText().isEmpty()) {
        Combo3->setEditText(u"Adulta"_s);
    }
}

// What a box does when the focus leaves it; false keeps the focus in it.
bool Concursos::alSalir(QObject* o) {
    auto* d = s.services.dialogs;
    auto mayus = [](QLineEdit* e) { e->setText(vb::UCase(e->text())); };
    // Consult mode leaves before any warning or rewriting, so looking through a race neither
    // changes its texts nor traps the focus.
    if (consulta()) {
        return true;
    }
    if (o == caja(u"Text2(0)"_s) || o == caja(u"Text5"_s) || o == caja(u"Text7"_s)) {
        mayus(static_cast<QLineEdit*>(o));
    } else if ((o == caja(u"Text2(1)"_s) || o == caja(u"Text2(2)"_s)) && wcord_) {
        auto* e = static_cast<QLineEdit*>(o);
        // Text that is not a number is left as typed, since Format is meant here for numeric input
        // only.
        if (vb::IsNumeric(e->text())) {
            e->setText(vb::Format(e->text(), u"0.00"_s));
        }
    } else if (o == caja(u"Text3"_s) && caja(u"Text3"_s)->text() == u"1") {
        // A value of 1 has its own branch ahead of rechazoDias, which accepts it. The box is set
        // to 2 and keeps the focus, so the user sees the replaced value.
        d->aviso(u"Minimo Dos Dias  "_s);
        caja(u"Text3"_s)->setText(u"2"_s);
        return false;
    } else if (o == caja(u"Text3"_s) && !rechazoDias(caja(u"Text3"_s)->text()).isEmpty()) {
        d->aviso(rechazoDias(caja(u"Text3"_s)->text()));
        return false;
    } else if (o == Text6) {
        // Blank and invalid dates get different messages. 31/02/2024 fills the mask completely and
        // is still refused, because fechaDeCaja asks for a day that exists.
        if (Text6->isBlank()) {
            d->aviso(u"Debes Poner una fecha"_s);
            return false;
        }
        const auto f = fechaDeCaja(Text6->text(), separador_);
        if (!f) {
            d->aviso(u"Fecha de suelta incorrecta"_s);
            return false;
        }
        dia2_ = *f;
    } else if (o == amanecer) {
        // The blank test has to come first: horas and minutos read a blank box as 0 and 0, which
        // would pass as midnight.
        if (amanecer->text() == horaVacia) {
            d->aviso(u"Amanecer vacio Poner Hora y minuto"_s);
            return false;
        }
        // Only the upper limits need a test, because two masked digits can't form a negative
        // number: 24:00 and 12:60 are refused, 23:59 passes.
        if (horas(amanecer->text()) > 23 || minutos(amanecer->text()) > 59) {
            d->aviso(u"Hora incorrecta"_s);
            return false;
        }
    } else if (o == Atardecer) {
        const QString t = Atardecer->text();
        if (t == horaVacia) {
            d->aviso(u"Atardecer Incorrecto Ponga Hora y Minutos"_s);
            return false;
        }
        if (horas(t) > 23 || minutos(t) > 59) {
            d->aviso(u"Hora incorrecta"_s);
            return false;
        }
        if (horas(t) <= 12) {
            Atardecer->setText(QString::number(horas(t) + 12) + u':' + t.mid(3, 2));
        }
    } else if (o == Suelta && Suelta->text() != horaVacia) {
        // A blank release time skips this check altogether, unlike sunrise and sunset, which must
        // be filled in. A wrong time is wiped, so the user starts again from an empty mask.
        if (horas(Suelta->text()) > 23 || minutos(Suelta->text()) > 59) {
            d->aviso(u"Hora Incorrecta"_s);
            Suelta->clearToBlank();
            return false;
        }
    } else if (o == Combo1 || o == Combo6) {
        auto* cb = static_cast<QComboBox*>(o);
        if (cb->currentText() == u"SI") {
            cb->setEditText(u"Si"_s);
        } else if (cb->currentText() == u"NO") {
            cb->setEditText(u"No"_s);
        }
    } else if (o == Combo2 && Combo2->currentText().startsWith(u'N')) {
        // Leaving the class box with a text that begins with N sets the percentage again, whatever
        // Text4 held: 30 for years up to 2013 and 100 afterwards.
        caja(u"Text4"_s)->setText(confano_ <= 2013 ? u"30"_s : u"100"_s);
    }
    return true;
}

// Every event goes on to the base class at the end, whatever was done with it here, so the general
// key and button handling of the window keeps working.
bool Concursos::filtrar(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn && o == caja(u"Text2(0)"_s)) {
        // The name box takes the focus as the window opens (the window's own
        // activation): "Aceptar" is there from the start, typed or not.
        mostrarAceptar(true);
    }
    if (e->type() == QEvent::FocusIn && ui::isOwnFocusChange(e)) {
        alEntrar(o);
    } else if (e->type() == QEvent::FocusOut && ui::isOwnFocusChange(e) && !comprobando_) {
        bool sigue = true;
        {
            // alSalir can open a dialog, which moves the focus by itself. While the flag is set, a
            // focus-out arriving in the meantime doesn't start the checks again and can't stack a
            // second warning on the first. The rollback clears the flag at the end of the inner
            // block, before setFocus.
            const QScopedValueRollback<bool> comprobando(comprobando_, true);
            sigue = alSalir(o);
        }
        if (!sigue) {
            // Only widgets are given this event filter, so the cast holds for any object that got
            // a focus-out.
            static_cast<QWidget*>(o)->setFocus();
        }
    }
    return VentanaRegistro::filtrar(o, e);
}

// Takes the texts exactly as shown, untrimmed, and the combos as words, not letters;
// guardarConcurso does the conversion. validar and guardar each take their own reading, so the
// boxes must not change between the two calls.
CajasConcurso Concursos::leerCajas() const {
    auto texto = [this](const char16_t* n) { return caja(QString::fromUtf16(n))->text(); };
    CajasConcurso c;
    c.codigo = texto(u"Text1");
    c.nombre = texto(u"Text2(0)");
    c.provincia = texto(u"Text7");
    c.sector = texto(u"Text26");
    c.enceste = Text18->text();
    c.fecha = Text6->text();
    c.ordenada = texto(u"Text2(1)");
    c.abcisa = texto(u"Text2(2)");
    c.huso = texto(u"Text2(3)");
    c.latcg = texto(u"Text14");
    c.latcm = texto(u"Text15");
    c.latcs = texto(u"Text19");
    c.latcns = texto(u"Text20");
    c.longcg = texto(u"Text21");
    c.loncm = texto(u"Text22");
    c.loncs = texto(u"Text24");
    c.loncew = texto(u"Text25");
    c.dias = texto(u"Text3");
    c.amanecer = amanecer->text();
    c.atardecer = Atardecer->text();
    c.suelta = Suelta->text();
    c.tipo = texto(u"Text5");
    c.ciento = texto(u"Text4");
    c.observaciones = texto(u"Text13");
    c.modalidad = texto(u"Text9");
    c.clasificadas = texto(u"Text10");
    c.clubes = texto(u"Text11");
    c.grabadas = texto(u"Text12");
    c.socios = texto(u"Text16");
    c.palomas = texto(u"Text17");
    c.censo = Combo1->currentText();
    c.coef = texto(u"Text8");
    c.nasofe = Combo2->currentText();
    c.adujov = Combo3->currentText();
    c.campto = Combo4->currentText();
    c.edi = Combo6->currentText();
    return c;
}

// Returns the reason for refusing, or an empty text to let the save go on. Besides checking, it
// settles which release date is stored, by how many days the arrivals move and whether the flight
// data are recomputed.
QString Concursos::validar() {
    const CajasConcurso c = leerCajas();
    const OpcionesGuardado o{alta(), wcord_, confano_, separador_};
    if (const QString r = rechazoConcurso(c, o); !r.isEmpty()) {
        return r;
    }
    // These are warnings only: a race without sunrise or sunset is still saved.
    for (const QString& a : avisosConcurso(c)) {
        s.services.dialogs->aviso(a);
    }
    // The optional can be opened without a test because rechazoConcurso has just accepted the same
    // text with the same separator.
    fecha_ = *fechaDeCaja(c.fecha, separador_);
    // Reset on each attempt, so that a shift settled in an earlier try doesn't carry over to a
    // save that needs none.
    desplazamiento_ = 0;
    recalcular_ = false;
    const QString codigo = c.codigo.trimmed();
    // Nothing has to move for a new race, without a valid earlier date, with an unchanged date or
    // when no pigeons are recorded. The query comes last and runs only if the cheaper tests don't
    // decide.
    if (alta() || !dia1_.isValid() || fecha_ == dia1_ ||
        !listaconcursos::tienePalomasGrabadas(s.dbPal, codigo)) {
        return {};
    }
    // Positive when the release moves later. From the 10th to the 12th gives 2, and an arrival on
    // day 3 becomes day 1, because days are counted from the release and the arrival itself stays
    // where it was.
    const qint64 diferencia = dia1_.daysTo(fecha_);
    if (s.services.dialogs->destructive(preguntaDesplazamiento(diferencia), ui::Icon::None,
                                        u"Aviso"_s) == ui::Answer::Yes) {
        // Checked before desplazamiento_ is set, so a refused shift leaves it at 0 and nothing has
        // been written yet.
        if (const QString r = rechazoDesplazamiento(s.dbPal, codigo, diferencia); !r.isEmpty()) {
            return r;
        }
        desplazamiento_ = diferencia;
    } else {
        // Any answer but yes keeps the earlier release date and leaves the arrivals alone, but the
        // rest of the record is still saved.
        fecha_ = dia1_;
    }
    // Reached after either answer, so the flight data are recomputed even when the date was put
    // back.
    recalcular_ = true;
    return {};
}

// Stores the race first and recomputes afterwards, since the recomputation works from the database
// and needs the new date and days there.
void Concursos::guardar() {
    const CajasConcurso c = leerCajas();
    guardarConcurso(s.dbPal, c, {alta(), wcord_, confano_, separador_}, fecha_, desplazamiento_,
                    filaCargada());
    const QString codigo = c.codigo.trimmed();
    // Set before the recomputation, whose failure leaves the method early; the selection then
    // still points to the stored race.
    s.ClaveSeleccionada = codigo;
    if (recalcular_) {
        // The race as just stored: its pigeons' flight data follow the new date.
        const auto r = flight::Concursos::ActualizarConcurso(s.dbPal, codigo);
        // By now guardarConcurso has committed, so an error here is only reported and the stored
        // race stays.
        if (!r.ok) {
            s.services.dialogs->aviso(r.error);
            return;
        }
        // Clubs without conditions and times that aren't positive are results to report, not
        // failures, so the method runs through both.
        for (const QString& club : r.clubesSinCondiciones) {
            s.services.dialogs->aviso(flight::mensajeClubSinCondiciones(club));
        }
        if (const QString aviso = flight::avisoTiemposNoPositivos(r); !aviso.isEmpty()) {
            s.services.dialogs->aviso(aviso);
        }
    }
}

} // namespace fichaconcurso
