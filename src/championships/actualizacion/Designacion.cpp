#include "championships/actualizacion/Designacion.h"

#include "platform/vb/Strings.h"

#include <array>
#include <span>
#include <string>

using namespace Qt::StringLiterals;

namespace campeonatos::actualizacion {

namespace {

using clasificacion::Cupos;

enum class Campo { Ninguno, Desid, Desip, Desir, Macom, Norva };

// One field a block writes: `dentro` while the position is within the count
// (nullptr: the configuration's designation letter), `fuera` beyond it.
struct Escritura {
    Campo campo = Campo::Ninguno;
    const char16_t* dentro = nullptr;
    const char16_t* fuera = nullptr;
};

// A block: the race it applies to (kinds and age classes as sets of single
// letters, the class as one exact text, trimmed or as stored; nullptr for
// any) and the fields it writes on every walked row of such a race. Without
// a count every row takes `dentro`.
struct Bloque {
    const char16_t* clases = nullptr;
    const char16_t* mcampto = nullptr;
    bool recortado = false;
    const char16_t* edades = nullptr;
    int Cupos::*cupo = nullptr;
    std::array<Escritura, 2> escrituras;
    int fijo = -1; // a count of the block's own when it reads none of the settings
};

constexpr const char16_t* kEspacio = u" ";

constexpr Escritura marca(Campo c, const char16_t* dentro = nullptr) {
    return {c, dentro, kEspacio};
}
constexpr Escritura vacio(Campo c) {
    return {c, u"", u""};
}

// A race of the ages `edades` of the classes `clases`: "P" within the count,
// and its age block's "D".
constexpr Bloque porEdad(const char16_t* clases, const char16_t* edades, int Cupos::*cupo) {
    return {clases, nullptr, false,
            edades, cupo,    {marca(Campo::Desip, u"P"), marca(Campo::Desid, u"D")}};
}

// Block 6 writes "R" only in national races: every race first takes a blank,
// then the national ones their marks.
constexpr Bloque kBlancoR{nullptr, nullptr, false,
                          nullptr, nullptr, {Escritura{Campo::Desir, kEspacio, kEspacio}}};
constexpr Bloque kNacionalR{u"N", nullptr, false, nullptr, &Cupos::nr, {marca(Campo::Desir, u"R")}};

constexpr Bloque kPeninsularSociales[] = {
    {u"N", u"V", true, nullptr, &Cupos::nv, {marca(Campo::Desid)}},
    {u"N", u"M", true, nullptr, &Cupos::nm, {marca(Campo::Desid)}},
    {u"N", u"F", true, nullptr, &Cupos::nf, {marca(Campo::Desid)}},
    {u"N", u"G", true, nullptr, &Cupos::ngf, {marca(Campo::Desid)}},
    {u"FSR", u"V", false, nullptr, &Cupos::rv, {marca(Campo::Desid)}},
    {u"FSR", u"M", false, nullptr, &Cupos::rm, {marca(Campo::Desid)}},
    {u"FSR", u"F", false, nullptr, &Cupos::rf, {marca(Campo::Desid)}},
    {u"FSR", u"G", false, nullptr, &Cupos::rgf, {marca(Campo::Desid)}},
    {u"FNA", nullptr, false, nullptr, nullptr, {vacio(Campo::Macom), vacio(Campo::Norva)}},
    porEdad(u"N", u"J", &Cupos::np),
    porEdad(u"N", u"P", &Cupos::npa),
    porEdad(u"S", u"J", &Cupos::rp),
    porEdad(u"S", u"P", &Cupos::rpa),
    kBlancoR,
    kNacionalR,
};

// The regional blocks take the class as stored; a young-bird or yearling
// regional race ends with the letter "D" of its age block.
constexpr Bloque kPeninsularRegionales[] = {
    {u"N", u"V", true, nullptr, &Cupos::nv, {marca(Campo::Desid)}},
    {u"N", u"P", true, nullptr, &Cupos::npa, {marca(Campo::Desid)}},
    {u"N", u"M", true, nullptr, &Cupos::nm, {marca(Campo::Desid)}},
    {u"N", u"F", true, nullptr, &Cupos::nf, {marca(Campo::Desid)}},
    {u"N", u"G", true, nullptr, &Cupos::ngf, {marca(Campo::Desid)}},
    {u"FAR", u"V", false, nullptr, &Cupos::rv, {marca(Campo::Desid)}},
    {u"FAR", u"P", false, nullptr, &Cupos::rpa, {marca(Campo::Desid)}},
    {u"FAR", u"M", false, nullptr, &Cupos::rm, {marca(Campo::Desid)}},
    {u"FAR", u"F", false, nullptr, &Cupos::rf, {marca(Campo::Desid)}},
    {u"FAR", u"G", false, nullptr, &Cupos::rgf, {marca(Campo::Desid)}},
    {u"FAR", u"C", false, nullptr, &Cupos::rpe, {marca(Campo::Desid)}},
    {u"FNA", nullptr, false, nullptr, nullptr, {vacio(Campo::Macom), vacio(Campo::Norva)}},
    {u"N", nullptr, false, u"J", &Cupos::np, {marca(Campo::Desip, u"P")}},
    {u"N", nullptr, false, u"P", &Cupos::npa, {marca(Campo::Desip, u"P")}},
    porEdad(u"A", u"J", &Cupos::rp),
    porEdad(u"A", u"P", &Cupos::rpa),
    kBlancoR,
    kNacionalR,
};

// The insular table, which the seasons 2010 to 2013 share with young birds
// alone (`edades` "J"; the insular one counts the birds of the year too). The
// young-bird marks of a national or regional race: a blank on every row, then
// "P" within the count in a race of those ages.
constexpr std::array<Bloque, 14> insular(const char16_t* edades) {
    return {{
        {u"N", u"F", true, nullptr, &Cupos::nf, {marca(Campo::Desid)}},
        {u"N", u"G", true, nullptr, &Cupos::ngf, {marca(Campo::Desid)}},
        {u"N", u"V", true, nullptr, &Cupos::nv, {marca(Campo::Desid)}},
        {u"N", u"M", true, nullptr, &Cupos::nm, {marca(Campo::Desid)}},
        {u"FAR", u"V", false, nullptr, &Cupos::rv, {marca(Campo::Desid)}},
        {u"FAR", u"M", false, nullptr, &Cupos::rm, {marca(Campo::Desid)}},
        {u"FAR", u"F", false, nullptr, &Cupos::rf, {marca(Campo::Desid)}},
        {u"FAR", u"G", false, nullptr, &Cupos::rgf, {marca(Campo::Desid)}},
        {u"FNA", nullptr, false, nullptr, nullptr, {vacio(Campo::Macom), vacio(Campo::Norva)}},
        {u"NA", nullptr, false, nullptr, nullptr, {Escritura{Campo::Desip, kEspacio, kEspacio}}},
        {u"N", nullptr, false, edades, &Cupos::np, {marca(Campo::Desip, u"P")}},
        {u"A", nullptr, false, edades, &Cupos::rp, {marca(Campo::Desip, u"P")}},
        kBlancoR,
        kNacionalR,
    }};
}
constexpr auto kInsular = insular(u"JP");
constexpr auto kDe2010a2013 = insular(u"J");

// Before 2009 the counts are fixed and every race takes the three marks: a
// blank first, then the letter within the count in the races that give it.
constexpr Bloque kAntes2009[] = {
    {nullptr, nullptr, false, nullptr, nullptr, {Escritura{Campo::Desid, kEspacio, kEspacio}}},
    {u"NFAR", nullptr, false, nullptr, nullptr, {marca(Campo::Desid)}, 3},
    {u"FNA", nullptr, false, nullptr, nullptr, {vacio(Campo::Macom), vacio(Campo::Norva)}},
    {nullptr, nullptr, false, nullptr, nullptr, {Escritura{Campo::Desip, kEspacio, kEspacio}}},
    {nullptr, nullptr, false, u"J", nullptr, {marca(Campo::Desip, u"P")}, 5},
    kBlancoR,
    {u"N", nullptr, false, nullptr, nullptr, {marca(Campo::Desir, u"R")}, 3},
};

std::span<const Bloque> bloques(TablaDesignacion t) {
    switch (t) {
    case TablaDesignacion::De2010a2013:
        return kDe2010a2013;
    case TablaDesignacion::Antes2009:
        return kAntes2009;
    case TablaDesignacion::PeninsularRegionales:
        return kPeninsularRegionales;
    case TablaDesignacion::Insular:
        return kInsular;
    case TablaDesignacion::PeninsularSociales:
        break;
    }
    return kPeninsularSociales;
}

// One letter of the set, compared exactly.
bool letraEn(const char16_t* letras, const QString& valor) {
    return letras == nullptr || (valor.size() == 1 && QStringView(letras).contains(valor.front()));
}

bool aplica(const Bloque& b, const CarreraDesignada& c) {
    if (!letraEn(b.clases, c.conasofe) || !letraEn(b.edades, c.coadujov)) {
        return false;
    }
    return b.mcampto == nullptr ||
           (b.recortado ? vb::Trim(c.mcampto) : c.mcampto) == QStringView(b.mcampto);
}

std::optional<QString>& campo(Marcas& m, Campo c) {
    switch (c) {
    case Campo::Desid:
        return m.desid;
    case Campo::Desip:
        return m.desip;
    case Campo::Desir:
        return m.desir;
    case Campo::Macom:
        return m.macom;
    case Campo::Norva:
    case Campo::Ninguno:
        break;
    }
    return m.norva;
}

} // namespace

TablaDesignacion tablaDesignacion(const QString& tcampto, const QString& claseConcursoRegional) {
    if (!tcampto.startsWith(u'P')) {
        return TablaDesignacion::Insular;
    }
    return claseConcursoRegional == u"A" ? TablaDesignacion::PeninsularRegionales
                                         : TablaDesignacion::PeninsularSociales;
}

std::vector<Marcas> designar(TablaDesignacion tabla, const CarreraDesignada& carrera,
                             const clasificacion::Cupos& cupos, const QString& confdesE,
                             const std::vector<std::optional<QString>>& socios) {
    std::vector<const Bloque*> activos;
    for (const Bloque& b : bloques(tabla)) {
        if (aplica(b, carrera)) {
            activos.push_back(&b);
        }
    }
    std::vector<Marcas> marcas(socios.size());
    qint32 p = 0;
    for (size_t i = 0; i < socios.size(); ++i) {
        const bool mismo = i > 0 && socios[i] && socios[i - 1] && *socios[i] == *socios[i - 1];
        p = mismo ? p + 1 : 1;
        for (const Bloque* b : activos) {
            const int cupo = b->cupo != nullptr ? cupos.*(b->cupo) : b->fijo;
            const bool dentro = (b->cupo == nullptr && b->fijo < 0) || p <= cupo;
            for (const Escritura& e : b->escrituras) {
                if (e.campo == Campo::Ninguno) {
                    continue;
                }
                const char16_t* v = dentro ? e.dentro : e.fuera;
                // The tables' letters are static: taken as they stand, not copied.
                campo(marcas[i], e.campo) =
                    v == nullptr ? confdesE
                                 : QString::fromRawData(reinterpret_cast<const QChar*>(v),
                                                        std::char_traits<char16_t>::length(v));
            }
        }
    }
    return marcas;
}

} // namespace campeonatos::actualizacion
