/*
 * Works out which marks one clocked row receives from its place k among its member's rows.
 * designar picks the branch for the caller's variant and fills a Designado, taking the quota mark
 * from desid and the age mark from desip. The result tells two cases apart: an unset optional
 * leaves the stored field alone, while a blank or empty string overwrites it, so swapping one for
 * the other changes what a row keeps.
 */
#include "races/classification/Designacion.h"

#include "platform/vb/Strings.h"

using namespace Qt::StringLiterals;

namespace clasificacion {

namespace {

bool es(const QString& v, std::initializer_list<const char16_t*> valores) {
    for (const char16_t* x : valores) {
        if (v == QStringView(x)) {
            return true;
        }
    }
    return false;
}

// The count a national race's class selects; -1 when the class selects none.
int cupoNacional(const Cupos& c, const QString& clase, bool conP) {
    // A quota of 0 is not the same as -1: with 0 desid returns a blank mark from k = 1 on, with -1
    // it returns no value at all.
    if (clase == u"V")
        return c.nv;
    if (clase == u"M")
        return c.nm;
    if (clase == u"F")
        return c.nf;
    if (clase == u"G")
        return c.ngf;
    if (conP && clase == u"P")
        return c.npa;
    return -1;
}

int cupoRegional(const Cupos& c, const QString& clase, bool conPyC) {
    if (clase == u"V")
        return c.rv;
    if (clase == u"M")
        return c.rm;
    if (clase == u"F")
        return c.rf;
    if (clase == u"G")
        return c.rgf;
    if (conPyC && clase == u"P")
        return c.rpa;
    if (conPyC && clase == u"C")
        return c.rpe;
    return -1;
}

// desid from 2010 by the class counts; before 2010 the first three of a
// member in the kinds `tres`.
std::optional<QString> desid(const Parametros& p, const Carrera& c, int k, bool conPyC,
                             const QString& clase, std::initializer_list<const char16_t*> tres) {
    const QString marca = p.confdesE;
    if (p.ano < 2010) {
        // Before 2010 the class plays no part: for a kind in tres, k = 3 gets the mark and k = 4 a
        // blank. Kinds outside tres get a blank as well, not an unset value.
        return es(c.conasofe, tres) && k <= 3 ? marca : u" "_s;
    }
    int cupo = -1;
    if (c.conasofe == u"N") {
        cupo = cupoNacional(p.cupos, clase, conPyC);
    } else if (es(c.conasofe, {u"F", u"A", u"R"})) {
        cupo = cupoRegional(p.cupos, clase, conPyC);
    }
    if (cupo < 0) {
        return std::nullopt;
    }
    return k <= cupo ? marca : u" "_s;
}

// desip: young birds in national and regional races; year birds when `conP`.
std::optional<QString> desip(const Parametros& p, const Carrera& c, int k, bool conP) {
    int jovenes = 0, ano = 0;
    if (c.conasofe == u"N") {
        jovenes = p.cupos.np;
        ano = p.cupos.npa;
    } else if (c.conasofe == u"A") {
        jovenes = p.cupos.rp;
        ano = p.cupos.rpa;
    } else {
        return std::nullopt;
    }
    // With np = 4, a national row of age class J gets P up to k = 4 and a blank from k = 5. Age
    // classes other than J and P get a blank too.
    const bool si =
        (c.coadujov == u"J" && k <= jovenes) || (conP && c.coadujov == u"P" && k <= ano);
    return si ? u"P"_s : u" "_s;
}

} // namespace

Designado designar(Variante v, const Parametros& p, const Carrera& c, int k) {
    Designado d;
    const bool marcasFNA = es(c.conasofe, {u"F", u"N", u"A"});
    switch (v) {
    case Variante::Concurso1:
        if (p.club) {
            d.desid = u" "_s;
            if (marcasFNA) {
                // Set but empty, so both entry marks are cleared for these kinds; for other kinds
                // they stay unset.
                d.macom = d.norva = QString();
            }
            d.desir = u" "_s;
            d.orsoc = k;
            return d;
        }
        d.desid = desid(p, c, k, true, c.mcampto, {u"N", u"F", u"A"});
        if (marcasFNA) {
            d.macom = d.norva = QString();
        }
        d.desip = desip(p, c, k, p.ano > 2013);
        d.desir = c.conasofe == u"N" && c.coadujov == u"A" && k <= p.cupos.nr ? u"R"_s : u" "_s;
        d.orsoc = k;
        return d;
    case Variante::DatosConcur:
        if (p.club) {
            // Nothing has been set yet, so a club's row keeps all its fields.
            return d;
        }
        d.desid = desid(p, c, k, false, vb::Trim(c.mcampto), {u"N", u"F", u"A"});
        if (marcasFNA) {
            d.macom = d.norva = QString();
        }
        d.desip = desip(p, c, k, true);
        d.desir = c.conasofe == u"N" && c.coadujov == u"A" && k <= p.cupos.nr ? u"R"_s : QString();
        d.orsoc = k;
        return d;
    case Variante::Reclasificacion:
        if (p.club) {
            d.desid = u" "_s;
            d.macom = d.norva = QString();
            d.desip = QString();
            d.desir = QString();
            d.orsoc = k;
            return d;
        }
        if (p.tcampto.startsWith(u'P')) {
            // The kinds marked before 2010 are N, F and R here, while marcasFNA still goes by F, N
            // and A.
            d.desid = desid(p, c, k, false, vb::Trim(c.mcampto), {u"N", u"F", u"R"});
            if (marcasFNA) {
                d.macom = d.norva = QString();
            }
            d.desip = desip(p, c, k, false);
            d.desir = c.conasofe == u"N" && c.coadujov == u"A" && k <= p.cupos.nr ? u"R"_s : u" "_s;
            d.orsoc = k;
            return d;
        }
        if (c.conasofe == u"N") {
            // There is no year test on this path, and class P has no quota; a negative quota, like
            // a kind other than N, leaves desid unset.
            const int cupo = cupoNacional(p.cupos, vb::Trim(c.mcampto), false);
            if (cupo >= 0) {
                d.desid = k <= cupo ? p.confdesE : u" "_s;
            }
        }
        if (marcasFNA) {
            d.macom = d.norva = QString();
        }
        d.desip = desip(p, c, k, false);
        d.desir = c.conasofe == u"N" && k <= p.cupos.nr ? u"R"_s : u" "_s;
        // orsoc is not set on this path, so the row keeps the order it has.
        return d;
    }
    return d;
}

} // namespace clasificacion
