/*
 * Builds an invented racing season from a seed and a set of sizes, and writes it as database files
 * inside a program folder. generateInstallation drives the work: a Writer first builds clubs,
 * members, pigeons and races in memory, each step reading the lists made before it, then fills the
 * Config file and the season's Pal file. The lists refer to one another by index, with pigeons
 * grouped by member and members by club, an order writeRace depends on. One random stream feeds
 * both the build and the season write, so the order of the draws is part of the result.
 * stampGroups works apart from the Writer: it recomputes the group keys of a season database that
 * is already filled.
 */
#include "bench/season/SeasonGenerator.h"

#include "app/schema/Catalogue.h"
#include "app/schema/ShippedDatabases.h"
#include "core/Temporada.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "races/flight/GruposSocio.h"
#include "races/flight/Recalculo.h"
#include "races/flight/TiempoVuelo.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <random>

using namespace Qt::StringLiterals;

namespace seasongen {

// Fills out only for a known preset name; for any other name it returns false and leaves out as
// the caller passed it.
bool presetSizes(const QString& preset, Sizes& out) {
    if (preset == u"small") {
        // Gives one size fewer than the other presets, so the last one keeps its default.
        // buildRaces falls back to largestRace when ordinaryRace is not above zero.
        out = {3, 40, 400, 4, 300, 1};
        return true;
    }
    if (preset == u"federation") {
        out = {60, 5000, 200000, 150, 30000, 20, 30000};
        return true;
    }
    if (preset == u"national") {
        constexpr int nationalRace = 100000;
        // Stops the build if the preset's race is ever raised above the limit, instead of leaving
        // it to be found at run time.
        static_assert(nationalRace <= kLargestNationalRace);
        out = {240, 20000, 800000, 600, nationalRace, 20, 30000};
        return true;
    }
    return false;
}

namespace {

// A generator whose sequence is the same on every platform (the standard
// distributions are not).
class Random {
public:
    // The same seed repeats the same data only while the calls come in the same order. One draw
    // added or removed shifts every value after it.
    explicit Random(quint32 seed) : engine_(seed) {}
    // The engine's result type may be wider than 32 bits on some platforms, but its values fit in
    // 32, so the cast loses nothing.
    quint32 next() { return quint32(engine_()); }
    // lo..hi, both included.
    int range(int lo, int hi) { return hi <= lo ? lo : lo + int(next() % quint32(hi - lo + 1)); }
    // Divides by 2 to the power 32, so the result is at least 0 and stays below 1.
    double unit() { return double(next()) / 4294967296.0; }
    // Takes one draw whatever p is. As unit() never reaches 1, p = 1 always holds and p = 0 never
    // does.
    bool chance(double p) { return unit() < p; }
    // The array's length comes from its type, so a table can grow without a change here, though
    // that changes which item a given draw picks.
    template <typename T, std::size_t N> const T& pick(const T (&items)[N]) {
        return items[next() % N];
    }

private:
    std::mt19937 engine_;
};

// Pads but never cuts: 7 gives "07", while 123 stays "123". Callers that want the last two digits
// of a year take % 100 first.
QString twoDigits(int n) {
    return QString::number(n).rightJustified(2, u'0');
}

// Minutes since midnight as a clock time: 430 gives 430 / 60 = 7 and 430 % 60 = 10, so "07:10".
// The hour is not wrapped at 24.
QString hhmm(int minutes) {
    return twoDigits(minutes / 60) + u':' + twoDigits(minutes % 60);
}

// Scales, rounds to a whole number and scales back: 1234.567 with 2 decimals becomes 123456.7,
// then 123457, then 1234.57. Halves go away from zero.
double round(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(v * scale) / scale;
}

// North and east are in metres, in the same plane as the members' lofts and the release points, so
// distances follow from plain subtraction.
struct Club {
    QString code;
    QString name;
    bool venue = false;
    double north = 0;
    double east = 0;
    QString zone;
};

// Club is an index into clubs_. Both members of a tandem pair keep an entry and pigeons of their
// own; what joins them is the shared recorded licence, pair name and loft position.
struct Member {
    QString licence;
    QString recorded; // the licence results are stored under (the pair's for a tandem)
    QString partner;  // the other licence of a tandem pair
    QString name;
    QString pairName;
    int club = 0;
    double north = 0;
    double east = 0;
    QString licreg;
    // The zones of influence by release sector (S1..S5): national, regional
    // and social, as the member record holds them.
    flight::SocioGrupos groups;
    // The member's pigeons are the unbroken run of pigeons_ from firstPigeon, pigeons long. The
    // run may be empty when there are few pigeons for many members.
    int firstPigeon = 0;
    int pigeons = 0;
};

// Member is an index into members_, not a licence, so members_ must not be reordered once the
// pigeons exist.
struct Pigeon {
    QString ring;
    int member = 0;
};

// Times are kept as "HH:MM" text, as they are stored, and writeRace turns them into minutes. Rows
// is the number of pigeons entered, never more than the season has.
struct Race {
    QString code;
    bool national = false;
    QDate date;
    double north = 0;
    double east = 0;
    QString release, sunrise, sunset;
    int days = 2;
    QString kind, age, championship;
    QString sector;
    int rows = 0;
};

// Rows written through one prepared statement of the database layer.
class Inserter {
public:
    // Builds the statement text once. For table palclub with columns pcccodigo and pcclub it is
    // INSERT INTO [palclub] ([pcccodigo], [pcclub]) VALUES (?, ?).
    Inserter(db::Database& db, const QString& table, const QStringList& columns) : db_(db) {
        QStringList names;
        QStringList marks;
        for (const QString& c : columns) {
            names << u'[' + c + u']';
            marks << u"?"_s;
        }
        sql_ = u"INSERT INTO ["_s + table + u"] ("_s + names.join(u", "_s) + u") VALUES ("_s +
               marks.join(u", "_s) + u')';
    }
    // Values are matched to columns by position alone, so each caller's list must have the same
    // order and length as the columns given to the constructor.
    void add(const db::Params& values) { db_.execute(sql_, values); }

private:
    // Borrowed, not owned: the database must stay alive and open for as long as the inserter is
    // used.
    db::Database& db_;
    QString sql_;
};

const char16_t* const kGivenNames[] = {u"JOSE",   u"ANTONIO", u"MANUEL", u"FRANCISCO", u"JUAN",
                                       u"MARIA",  u"CARMEN",  u"PEDRO",  u"LUIS",      u"ANA",
                                       u"MIGUEL", u"ISABEL",  u"JESUS",  u"RAFAEL",    u"PILAR"};
const char16_t* const kSurnames[] = {
    u"GARCIA", u"FERNANDEZ", u"GONZALEZ", u"RODRIGUEZ", u"LOPEZ",  u"MARTINEZ",  u"SANCHEZ",
    u"PEREZ",  u"GOMEZ",     u"MARTIN",   u"JIMENEZ",   u"RUIZ",   u"HERNANDEZ", u"DIAZ",
    u"MORENO", u"ALVAREZ",   u"MUÑOZ",    u"ROMERO",    u"ALONSO", u"NAVARRO"};
const char16_t* const kTowns[] = {u"VILLAVERDE",  u"SAN ROQUE", u"LA ALMUNIA", u"TORREMOLINA",
                                  u"CASTROVIEJO", u"PEÑAFLOR",  u"VALDEALBA",  u"LOS ARCOS",
                                  u"RIOSECO",     u"MONTEALTO", u"EL PINAR",   u"PUEBLANUEVA"};
const char16_t* const kColours[] = {u"Azul",    u"Rodado", u"Gabino", u"Pinto",
                                    u"Ahumado", u"Rojo",   u"Negro",  u"Blanco"};
const char16_t* const kKinds[] = {u"A", u"S", u"F", u"P", u"I", u"D", u"E", u"R", u"M"};
// What a pigeon that did not arrive may hold as its arrival time. Repeats set the odds: a draw
// gives "00:00:00" one time in six, and writeRace treats that value as clocked.
const char16_t* const kNoArrival[] = {u"", u"", u"", u" ", u"00:00:00", u"  :  :  "};

QString str(const char16_t* s) {
    return QString::fromUtf16(s);
}

// The member's fifteen zone fields, by sector then level, as the members'
// group reading names them.
QStringList groupColumns() {
    // The first two names of the list are dropped because the member insert writes the club and
    // zone under its own columns. The names left must line up with the values from groupValues.
    return flight::columnasSocioGrupos().split(u", "_s).mid(2);
}

// Flattens the sets in their stored order, sector first and level within it, which is the order
// groupColumns gives the names.
db::Params groupValues(const flight::SocioGrupos& g) {
    db::Params v;
    for (const auto& set : g.sets) {
        for (const QString& f : set) {
            v << f;
        }
    }
    return v;
}

// A result's stored keys (grupon, grupor, grupos) as the championship update
// pass stamps them in season `year`: the club's zone (the configuration
// leaves zczs empty) and the member's fields of the race's sector, or before
// 2022 of its class.
flight::Grupos stamped(int year, const QString& kind, const QString& championship,
                       const QString& sector, const flight::SocioGrupos& member,
                       const QString& clubZone) {
    flight::EntradaGrupos e;
    e.ano = year;
    e.conasofe = kind;
    e.mcampto = championship;
    e.nsector = sector;
    e.zczs = u"N"_s;
    // Points at the caller's member without copying it; e lives only for this call, so the member
    // need not outlast it.
    e.socio = &member;
    e.zonaClub = clubZone;
    return flight::CalcularGruposSocio(flight::ReglaGrupos::Actualizacion, e);
}

// Call build() before writeSeason, which reads the four lists. writeConfig needs only the year and
// takes no draws. The season write does draw, so calling writeSeason again would give different
// races.
class Writer {
public:
    Writer(const Options& o, Summary& s) : o_(o), s_(s), random_(o.seed) {}

    // The order is fixed by what each step reads: members are placed around clubs, pigeons are
    // shared among members, and races are limited by the number of pigeons.
    void build() {
        buildClubs();
        buildMembers();
        buildPigeons();
        buildRaces();
    }
    void writeConfig(db::Database& db);
    void writeSeason(db::Database& db);

private:
    void buildClubs();
    void buildMembers();
    void buildPigeons();
    void buildRaces();
    void writeRace(db::Database& db, Inserter& palclub, Inserter& rows, const Race& race);

    // Held by reference, like the summary below, so both must outlive the writer.
    const Options& o_;
    Summary& s_;
    Random random_;
    QList<Club> clubs_;
    QList<Member> members_;
    QList<Pigeon> pigeons_;
    QList<Race> races_;
    bool leftOutDone_ = false; // one club has raced without per-club conditions
    // Loft region: zone 30, about 160 km across.
    static constexpr double kNorth = 4500000;
    static constexpr double kEast = 450000;
};

// Makes at least one club even for a size of zero, since every member needs one. Codes run up from
// 1101 and zones cycle through 1 to 5: the seventh club is 1107 in zone 2. A lone club is never a
// venue.
void Writer::buildClubs() {
    const int n = std::max(1, o_.sizes.clubs);
    for (int i = 0; i < n; ++i) {
        Club c;
        c.code = QString::number(1101 + i);
        c.venue = n > 1 && i == n - 1; // the last club is a one-loft venue
        c.name = (c.venue ? u"COLOMBODROMO "_s : u"C.D. "_s) + str(random_.pick(kTowns));
        c.north = kNorth + random_.range(-80000, 80000);
        c.east = kEast + random_.range(-80000, 80000);
        c.zone = QString::number(1 + i % 5);
        clubs_ << c;
    }
}

// Members are dealt to clubs in blocks, and tandem pairs are joined in a second pass once every
// licence and loft position is known.
void Writer::buildMembers() {
    const int n = std::max(1, o_.sizes.members);
    const int clubs = int(clubs_.size());
    for (int i = 0; i < n; ++i) {
        Member m;
        // Scales the index so that each club gets one run of neighbouring members: with 40 members
        // and 3 clubs, 0 to 13 go to club 0, 14 to 26 to club 1 and 27 to 39 to club 2. The
        // product is taken in 64 bits so that large sizes do not overflow.
        m.club = int(qint64(i) * clubs / n);
        const QString number = QString::number(i + 1);
        // Numeric licences and letter licences with and without a dash.
        switch (i % 3) {
        case 0:
            m.licence = QString::number(10000 + i);
            break;
        case 1:
            // The letter repeats after 26 clubs, but the number is the member's own position, so
            // licences stay unique. Member 1 of club 0 gets "A2" and member 2 gets "A-3".
            m.licence = QChar(u'A' + m.club % 26) + number;
            break;
        default:
            m.licence = QChar(u'A' + m.club % 26) + u'-' + number;
            break;
        }
        m.recorded = m.licence;
        m.name = str(random_.pick(kSurnames)) + u' ' + str(random_.pick(kSurnames)) + u' ' +
                 str(random_.pick(kGivenNames));
        const Club& club = clubs_[m.club];
        // All members of a venue share one loft, so they all have the same distance in a race.
        // Other lofts lie within about 6 km of the club on each axis, to a hundredth of a metre.
        if (club.venue) {
            m.north = club.north;
            m.east = club.east;
        } else {
            m.north = club.north + random_.range(-6000, 6000) + random_.range(0, 99) / 100.0;
            m.east = club.east + random_.range(-6000, 6000) + random_.range(0, 99) / 100.0;
        }
        m.licreg = u"R"_s + QString::number(500000 + i);
        // Each sector has its own zones: the national follows the club's
        // zone, the regional and the social the loft's place among the
        // club's.
        m.groups.sclub = club.code;
        m.groups.zonas = club.zone;
        for (int k = 0; k < 5; ++k) {
            // For member 4 of club 0, the first sector gives 1 + 0 % 5 = 1, 1 + 4 % 3 = 2 and 1 +
            // 4 % 4 = 1. Adding k shifts the values from sector to sector, so reading the wrong
            // sector's set shows up in the keys.
            auto& set = m.groups.sets[static_cast<size_t>(k)];
            set[0] = QString::number(1 + (m.club + k) % 5);
            set[1] = QString::number(1 + (i + k) % 3);
            set[2] = QString::number(1 + (i + k) % 4);
        }
        members_ << m;
    }
    // Tandem pairs: two members of one club racing under the first's licence.
    for (int i = 7; i + 1 < n; i += 50) {
        Member& a = members_[i];
        Member& b = members_[i + 1];
        // A pair that would straddle two clubs is left as two single members, since a race row
        // carries one club.
        if (a.club != b.club) {
            continue;
        }
        a.partner = b.licence;
        b.partner = a.licence;
        // Only the second member's recorded licence changes. The first member is thus the one
        // whose licence equals recorded, which is how writeSeason tells the two apart.
        b.recorded = a.licence;
        a.pairName = b.pairName =
            u"TANDEN "_s + a.name.section(u' ', 0, 0) + u" - "_s + b.name.section(u' ', 0, 0);
        // A pair flies from one loft, so the second member moves to the first's position.
        b.north = a.north;
        b.east = a.east;
    }
}

// Shares the pigeons out by random weights, then gives each a ring. Members take their pigeons in
// list order, so pigeons_ ends up sorted by member and, through the members, by club.
void Writer::buildPigeons() {
    const int n = std::max(1, o_.sizes.pigeons);
    const int members = int(members_.size());
    // Uneven lofts: each member's share drawn from 1..9.
    QList<int> weights(members);
    qint64 total = 0;
    for (int& w : weights) {
        w = random_.range(1, 9);
        total += w;
    }
    qint64 sum = 0;
    int next = 0;
    for (int m = 0; m < members; ++m) {
        sum += weights[m];
        // Cuts at running totals instead of rounding each share, so the shares add up to exactly
        // n. Weights 2, 3 and 5 over 400 pigeons end at 80, 200 and 400.
        const int end = m + 1 == members ? n : int(sum * n / total);
        members_[m].firstPigeon = next;
        members_[m].pigeons = end - next;
        next = end;
    }
    pigeons_.reserve(n);
    // When n is a multiple of 7919 the multiplication would repeat numbers, so the plain order is
    // used instead.
    const qint64 multiplier = n % 7919 == 0 ? 1 : 7919; // a prime: a permutation of 0..n-1
    for (int m = 0; m < members; ++m) {
        for (int k = 0; k < members_[m].pigeons; ++k) {
            const int i = members_[m].firstPigeon + k;
            // Ring numbers unique over the season, in an order unlike the
            // members'; one ring in a hundred still carries leading zeros.
            const int year = (o_.year - (i % 5)) % 100;
            // With n = 400, pigeons 0, 1 and 2 get the numbers 1, 320 and 239. The product is
            // taken in 64 bits because 800000 times 7919 does not fit in an int.
            const int number = 1 + int((qint64(i) * multiplier) % n);
            QString digits = QString::number(number);
            // Pigeon 42 of 400 has the number 199, so in a 2026 season its ring is "24-00199". The
            // number alone is already unique, so the zeros cannot make two rings equal.
            if (i % 100 == 42) {
                digits = u"00"_s + digits;
            }
            pigeons_ << Pigeon{twoDigits(year) + u'-' + digits, m};
        }
    }
}

// Lays the races out over 200 days from 1 March, each with a release point to the south of the
// loft region and with sun times that follow the date.
void Writer::buildRaces() {
    const Sizes& z = o_.sizes;
    const int n = std::max(1, z.races);
    // Keeps the count within the number of races, as the spreading below marks at most one
    // national race per step.
    const int national = std::clamp(z.nationalRaces, 0, n);
    const int pigeons = int(pigeons_.size());
    const QDate first(o_.year, 3, 1);
    for (int i = 0; i < n; ++i) {
        Race r;
        r.code = QString::number(i + 1);
        // National races spread over the season.
        r.national = national > 0 && (i * national) / n != ((i + 1) * national) / n;
        // Four races fall on days 0, 50, 100 and 150. With more than 200 races several share a
        // date, and dates never run backwards along the list.
        r.date = first.addDays(i * 200 / n);
        const int km = r.national ? random_.range(600, 900) : random_.range(100, 700);
        // Radians either side of due south, at most half a radian or about 29 degrees, so the
        // cosine stays positive and the release point is always south of the region's centre.
        const double angle = (random_.unit() - 0.5);
        r.north = round(kNorth - km * 1000.0 * std::cos(angle), 2);
        r.east = round(kEast + km * 1000.0 * std::sin(angle), 2);
        const int dayOfYear = r.date.dayOfYear();
        // On 1 March, day 60 in a common year, this is 90 - 112 / 2 = 34, which gives sunrise at
        // 06:13 and sunset at 20:34. Day 172 gives the longest day, 05:45 to 21:30.
        const int summer = 90 - std::abs(dayOfYear - 172) / 2; // longer days near June
        r.sunrise = hhmm(390 - std::max(0, summer) / 2);
        r.sunset = hhmm(1200 + std::max(0, summer));
        r.release = hhmm(420 + 15 * random_.range(0, 6));
        // The number of days the race stays open. writeRace drops a pigeon that would get home
        // later than this.
        r.days = km > 750 ? 3 : 2;
        r.kind = r.national ? u"N"_s : str(kKinds[i % std::size(kKinds)]);
        // In each ten races the ninth is "P" and the tenth is "J". These carry their age letter as
        // the championship too; the rest are classed by distance, where 350 km is already "M" and
        // 750 km is already "G".
        r.age = i % 10 == 9 ? u"J"_s : (i % 10 == 8 ? u"P"_s : u"A"_s);
        if (r.age != u"A") {
            r.championship = r.age;
        } else {
            r.championship = km < 350 ? u"V"_s : km < 600 ? u"M"_s : km < 750 ? u"F"_s : u"G"_s;
        }
        // Stays within 1 to 5, the sectors the members' zone sets cover: race 1 has sector 2 and
        // race 5 has sector 1.
        r.sector = QString::number(1 + r.code.toInt() % 5);
        const int ordinary = z.ordinaryRace > 0 ? z.ordinaryRace : z.largestRace;
        // An ordinary race draws its size between a sixtieth and a sixth of the ordinary figure,
        // so 300 gives 5 to 50. A national race takes the largest size and uses no draw.
        const int rows = r.national
                             ? z.largestRace
                             : random_.range(std::max(1, ordinary / 60), std::max(1, ordinary / 6));
        // A race cannot enter more pigeons than there are, because writeRace gives each row a
        // different one.
        r.rows = std::clamp(rows, 1, pigeons);
        races_ << r;
    }
}

// Writes the single configuration row. Its year is the one used for the race dates and for the
// name of the season file.
void Writer::writeConfig(db::Database& db) {
    Inserter config(db, u"config"_s,
                    {u"confano"_s, u"confnosist"_s, u"comunidad"_s, u"tcampto"_s, u"confclave"_s,
                     u"confutm"_s, u"conflanbert"_s, u"confsalto"_s, u"confdesE"_s, u"confdes1"_s,
                     u"confdes2"_s, u"pais"_s, u"federacion"_s, u"codfed"_s, u"Nombre"_s});
    config.add({QString::number(o_.year), u"Federación Colombófila de Pruebas"_s, u"Kordia"_s,
                u"Peninsular"_s, QString(), true, false, u"30"_s, u"D"_s, u"D"_s, u"R"_s, u"ESP"_s,
                u"FEDERACION COLOMBOFILA DE PRUEBAS"_s, u"21"_s, u"S"_s});
}

// Fills every table in one transaction, so the rows are committed together at the end and not one
// by one.
void Writer::writeSeason(db::Database& db) {
    db.begin();
    Inserter club(db, u"club"_s,
                  {u"ccodigo"_s, u"cnombre"_s, u"cpoblacion"_s, u"cprovincia"_s, u"czona"_s,
                   u"ntipo"_s, u"cordenada"_s, u"abcisa"_s, u"huso"_s, u"reloj"_s, u"nreloj"_s,
                   u"ccodfed"_s, u"anillas"_s, u"csocio"_s});
    for (const Club& c : clubs_) {
        // Taking the name from its second word on leaves the town: "C.D. SAN ROQUE" gives "SAN
        // ROQUE".
        club.add({c.code, c.name, c.name.section(u' ', 1), u"PROVINCIA"_s, c.zone,
                  c.venue ? u"Colombodromo"_s : u"Normal"_s, c.north, c.east, u"30"_s,
                  c.venue ? u"BRICON"_s : QString(), c.venue ? u"V0001"_s : QString(), u"21"_s, 0,
                  0});
    }
    s_.clubs = clubs_.size();

    Inserter socio(db, u"socios"_s,
                   QStringList{u"slicencia"_s,   u"snombre"_s,    u"sdni"_s,       u"sclub"_s,
                               u"santiguedad"_s, u"sdomicilio"_s, u"spoblacion"_s, u"sprovincia"_s,
                               u"scodpostal"_s,  u"stelefono"_s,  u"scategoria"_s, u"sordenada"_s,
                               u"sabcisa"_s,     u"snreloj"_s,    u"snombclu"_s,   u"shuso"_s,
                               u"anillas"_s,     u"scenso"_s,     u"spaloma"_s,    u"standen"_s,
                               u"slitanden"_s,   u"snotanden"_s,  u"liccon2"_s,    u"licreg"_s,
                               u"licnac"_s,      u"reloj"_s,      u"ZonaS"_s,      u"sexo"_s,
                               u"nombre"_s,      u"apellidos"_s,  u"apellidos2"_s} +
                       groupColumns());
    const char16_t* const categories[] = {u"Adulto", u"Adulto", u"Adulto", u"Juvenil", u"Infantil"};
    const char16_t* const makes[] = {u"BRICON", u"TOPIGEON", u"", u""};
    for (int i = 0; i < members_.size(); ++i) {
        const Member& m = members_[i];
        const Club& c = clubs_[m.club];
        const bool pair = !m.partner.isEmpty();
        // Both members of a pair store the first member's licence in slitanden, and each stores
        // the other's licence in liccon2. The last three values split the name back into the two
        // surnames and the given name it was built from.
        socio.add(db::Params{m.licence,
                             m.name,
                             QString(QString::number(10000000 + i * 37) + u'X'),
                             c.code,
                             QString(u"01/01/20"_s + twoDigits(i % 20)),
                             QString(u"CALLE MAYOR "_s + QString::number(1 + i % 90)),
                             c.name.section(u' ', 1),
                             u"PROVINCIA"_s,
                             QString::number(10000 + m.club),
                             QString::number(600000000 + i),
                             str(categories[i % std::size(categories)]),
                             m.north,
                             m.east,
                             QString(u"C"_s + QString::number(700000 + i)),
                             c.name,
                             u"30"_s,
                             m.pigeons,
                             m.pigeons > 0 ? u"Si"_s : u"No"_s,
                             m.pigeons,
                             pair ? u"Si"_s : u"No"_s,
                             pair ? m.recorded : QString(),
                             m.pairName,
                             m.partner,
                             m.licreg,
                             QString(u"N"_s + QString::number(800000 + i)),
                             str(makes[i % std::size(makes)]),
                             c.zone,
                             i % 9 == 4 ? u"Mujer"_s : u"Hombre"_s,
                             m.name.section(u' ', 2),
                             m.name.section(u' ', 0, 0),
                             m.name.section(u' ', 1, 1)} +
                  groupValues(m.groups));
    }
    s_.members = members_.size();

    Inserter paloma(db, u"paloma"_s,
                    {u"psocio"_s, u"pclub"_s, u"psexo"_s, u"pcolor"_s, u"panilla"_s, u"psnombre"_s,
                     u"pfechanac"_s, u"pais"_s, u"psocio2"_s, u"plicreg"_s, u"chip"_s});
    for (int i = 0; i < pigeons_.size(); ++i) {
        const Pigeon& p = pigeons_[i];
        const Member& m = members_[p.member];
        const bool pair = !m.partner.isEmpty();
        // A pair's pigeons all go under the first member's licence, with the second's in psocio2,
        // whichever of the two holds them. For the first member that is the partner, for the
        // second the member's own licence. The birth date takes its year from the ring's first two
        // digits.
        paloma.add(
            {m.recorded, clubs_[m.club].code, i % 2 ? u"Macho"_s : u"Hembra"_s,
             str(kColours[i % std::size(kColours)]), p.ring, pair ? m.pairName : m.name,
             QString(twoDigits(1 + i % 28) + u'/' + twoDigits(1 + i % 6) + u'/' + p.ring.left(2)),
             u"ESP"_s, pair ? (m.recorded == m.licence ? m.partner : m.licence) : QString(),
             m.licreg,
             i % 10 == 3 ? QString(u"9"_s + QString::number(50000000000LL + i)) : QString()});
    }
    s_.pigeons = pigeons_.size();

    Inserter concurso(
        db, u"concurso"_s,
        {u"cocodigo"_s,    u"conombre"_s,     u"cofecha"_s,    u"codias"_s,      u"copalomas"_s,
         u"copalreales"_s, u"coclubreales"_s, u"cocercano"_s,  u"colejano"_s,    u"cotipo"_s,
         u"consocios"_s,   u"cociento"_s,     u"coamanecer"_s, u"coatardecer"_s, u"cosuelta"_s,
         u"cohuso"_s,      u"coordenada"_s,   u"coabcisa"_s,   u"coconcens"_s,   u"comodalidad"_s,
         u"copalclasf"_s,  u"coadujov"_s,     u"conasofe"_s,   u"coprovincia"_s, u"coef"_s,
         u"edi"_s,         u"nsector"_s,      u"coenceste"_s,  u"mcampto"_s});
    Inserter palclub(
        db, u"palclub"_s,
        {u"pcccodigo"_s, u"pcclub"_s, u"pcpaloma"_s, u"pcnsocio"_s, u"pctice"_s, u"pcrema"_s});
    Inserter rows(
        db, u"coldeta"_s,
        {u"codigo"_s,      u"socio"_s,   u"club"_s,     u"anilla"_s,       u"Ord"_s,
         u"pais"_s,        u"rosor"_s,   u"cesta"_s,    u"comprobacion"_s, u"dia"_s,
         u"desigc"_s,      u"macom"_s,   u"Norva"_s,    u"tireal"_s,       u"velocidad"_s,
         u"distancia"_s,   u"licreg"_s,  u"licnac"_s,   u"nreloj"_s,       u"desviacion1"_s,
         u"desviacion2"_s, u"palenv"_s,  u"palreg"_s,   u"ordenadas"_s,    u"abcisas"_s,
         u"huso"_s,        u"grupon"_s,  u"grupor"_s,   u"grupos"_s,       u"fecha"_s,
         u"enceste"_s,     u"mcampto"_s, u"apertura"_s, u"lectura"_s,      u"carrera"_s});
    for (const Race& r : races_) {
        // Totals as the recount leaves them: filled in writeRace.
        concurso.add({r.code,
                      QString(u"SUELTA "_s + str(random_.pick(kTowns))),
                      r.date,
                      r.days,
                      0,
                      0,
                      0,
                      0,
                      0,
                      QString(),
                      0,
                      r.national ? 30 : 100,
                      r.sunrise,
                      r.sunset,
                      r.release,
                      u"30"_s,
                      r.north,
                      r.east,
                      r.national || r.kind == u"F" ? u"Si"_s : u"No"_s,
                      QString(),
                      0,
                      r.age,
                      r.kind,
                      u"PROVINCIA"_s,
                      1.0,
                      u"Si"_s,
                      r.sector,
                      r.date.addDays(-2).toString(u"dd/MM/yyyy"_s),
                      r.championship});
        writeRace(db, palclub, rows, r);
    }
    s_.races = races_.size();

    Inserter camptos(db, u"camptos"_s,
                     {u"nv"_s, u"nm"_s, u"nf"_s, u"ngf"_s, u"np"_s, u"nr"_s, u"rv"_s, u"rm"_s,
                      u"rf"_s, u"rgf"_s, u"rp"_s, u"quitar"_s, u"unir"_s, u"nvuelos"_s});
    camptos.add({u"10"_s, u"8"_s, u"6"_s, u"4"_s, u"5"_s, u"10"_s, u"3"_s, u"3"_s, u"2"_s, u"2"_s,
                 u"2"_s, false, false, u"10"_s});
    db.commit();
}

// Picks the entered pigeons, writes the conditions and counts per club, then one result row per
// pigeon with a simulated flight, and last sets the race's totals.
void Writer::writeRace(db::Database& db, Inserter& palclub, Inserter& rows, const Race& race) {
    const int pigeons = int(pigeons_.size());
    // The entered pigeons: every s-th from a starting point, so a race takes
    // runs of lofts of neighbouring clubs; no ring twice.
    int step = random_.range(1, 3);
    // Shortens the step until the walk covers at most one full turn of the list, which is what
    // keeps a pigeon from being entered twice. With 300 rows and 400 pigeons, a step of 3 or 2 is
    // too long and 1 is left.
    while (step > 1 && qint64(race.rows) * step > pigeons) {
        --step;
    }
    const int start = random_.range(0, pigeons - 1);
    QList<int> entered;
    entered.reserve(race.rows);
    for (int k = 0; k < race.rows; ++k) {
        // Wraps past the end of the list: with 400 pigeons, start 390 and step 3, it takes 390,
        // 393, 396, 399 and then 2.
        entered << int((start + qint64(k) * step) % pigeons);
    }
    // Puts the wrapped part back in front, so each member's and each club's rows are adjacent. The
    // counts and the order numbers below rely on that.
    std::sort(entered.begin(), entered.end());

    // Per-club conditions and counts; the club of the race's first row goes
    // without conditions in the first race that has more than one club.
    struct ClubCount {
        int pigeons = 0;
        int members = 0;
        int lastMember = -1;
        QString basket, check;
    };
    QHash<int, ClubCount> counts;
    // Walked in place of the hash, whose order may differ from run to run and would change the
    // order of the palclub rows.
    QList<int> clubOrder;
    for (int p : entered) {
        const int m = pigeons_[p].member;
        ClubCount& c = counts[members_[m].club];
        // The first pigeon of a club draws that club's basket and check times, so every club in
        // the race has one pair of them for all its rows.
        if (c.pigeons == 0) {
            clubOrder << members_[m].club;
            const char16_t* const baskets[] = {u"10:00", u"12:00", u"08:30", u"24:00"};
            const char16_t* const checks[] = {u"48:00", u"36:00", u"60:00", u"72:00"};
            c.basket = str(random_.pick(baskets));
            c.check = str(random_.pick(checks));
        }
        ++c.pigeons;
        // Members are counted by change of index, which is right only because the entries are
        // sorted.
        if (c.lastMember != m) {
            ++c.members;
            c.lastMember = m;
        }
    }
    std::sort(clubOrder.begin(), clubOrder.end());
    // -1 matches no club index, so in the other races no club is left out.
    int withoutConditions = -1;
    if (!leftOutDone_ && clubOrder.size() > 1) {
        withoutConditions = clubOrder.first();
        leftOutDone_ = true;
    }
    // The totals cover only the clubs that get a palclub row, while copalreales takes every entry.
    // If 40 pigeons are entered and the left-out club has 15 of them, copalomas is 25 and
    // copalreales 40.
    qint64 sumPigeons = 0;
    qint64 sumMembers = 0;
    int clubsWithRow = 0;
    for (int club : clubOrder) {
        if (club == withoutConditions) {
            continue;
        }
        const ClubCount& c = counts[club];
        palclub.add({race.code, clubs_[club].code, c.pigeons, c.members, c.basket, c.check});
        sumPigeons += c.pigeons;
        sumMembers += c.members;
        ++clubsWithRow;
        ++s_.palclub;
    }

    // Each member's own clock deviations for the race.
    const QString release = race.date.toString(u"dd/MM/yy"_s);
    const QString basketing = race.date.addDays(-2).toString(u"dd/MM/yy"_s);
    // Flying is possible from half an hour before sunrise to half an hour after sunset. With
    // sunrise at 06:13 and sunset at 20:34, lo is 343 and hi is 1264 minutes.
    const double lo = flight::minutosHora(race.sunrise) - 30;
    const double hi = flight::minutosHora(race.sunset) + 30;
    const double releaseMinutes = flight::minutosHora(race.release);
    const bool national = race.national;
    int previousMember = -1;
    int order = 0;
    QString previousArrival;
    int previousDay = 0;
    double deviation1 = 0;
    double deviation2 = 0;
    QString clockNumber;
    qint64 arrivals = 0;
    for (int i = 0; i < entered.size(); ++i) {
        const Pigeon& p = pigeons_[entered[i]];
        const Member& m = members_[p.member];
        const Club& club = clubs_[m.club];
        // A new member starts its numbering again and forgets the last arrival, so a tie is only
        // ever made within one member's rows. The clock and its deviations are drawn once and hold
        // for all of that member's rows.
        if (p.member != previousMember) {
            order = 0;
            previousArrival.clear();
            deviation1 = random_.chance(0.5) ? 0 : random_.range(-120, 120);
            deviation2 = random_.chance(0.5) ? 0 : random_.range(-120, 120);
            clockNumber = random_.chance(0.85) ? u"1"_s : u"2"_s;
        }
        int memberRows = 0;
        // Counts this row and the member's rows still to come. Adding the rows already written
        // gives every row the same total: the third of five counts 3 ahead plus an order of 2.
        for (int j = i; j < entered.size() && pigeons_[entered[j]].member == p.member; ++j) {
            ++memberRows;
        }
        if (p.member == previousMember) {
            memberRows += order; // counted from this member's first row
        }
        previousMember = p.member;
        ++order;

        // Straight-line distance in metres. With a speed of 900 to 1800 metres a minute, dividing
        // the two below gives minutes of flight.
        const double distance = std::hypot(m.north - race.north, m.east - race.east);
        QString arrival;
        int day = 0;
        bool arrived = random_.chance(national ? 0.65 : 0.8);
        const bool electronic = random_.chance(0.5);
        // The 3 percent draw is made only for a pigeon that arrives and has an earlier arrival to
        // copy, as the conditions stop at the first that fails.
        if (arrived && !previousArrival.isEmpty() && random_.chance(0.03)) {
            // Two pigeons of one loft clocked in the same second: a tie.
            arrival = previousArrival;
            day = previousDay;
        } else if (arrived) {
            const double speed = 900 + random_.unit() * 900;
            double rest = distance / speed;
            double t = releaseMinutes + rest;
            day = 1;
            // The pigeon rests overnight and flies on at lo the next day. Released at minute 450
            // with 889 minutes to fly, lo 343 and hi 1264, it covers 814 minutes on day 1; the
            // other 75 bring it home at 418, or 06:58, on day 2.
            if (t >= hi) {
                rest -= hi - releaseMinutes;
                day = 2;
                t = lo + rest;
                // Takes off one whole flying day at a time for flights that need more than two.
                while (t >= hi) {
                    rest -= hi - lo;
                    ++day;
                    t = lo + rest;
                }
                // A few pigeons home in the night, clocked before the morning.
                if (t < lo + 90 && random_.chance(0.25)) {
                    // Between 1 and 50 minutes before lo. The day stays as it is, since the time
                    // is still in the early hours of that same day.
                    t = lo - random_.range(1, 50);
                }
            }
            // Too late for the race: the pigeon counts as not arrived, and the earlier arrival
            // stays available for a tie.
            if (day > race.days) {
                arrived = false;
            } else {
                // Works in whole seconds, rounded down: 700.5 minutes is 42030 seconds and gives
                // "11:40:30".
                const int whole = int(std::floor(t * 60));
                arrival = hhmm(whole / 60) + u':' + twoDigits(whole % 60);
                if (electronic && random_.chance(0.2)) {
                    arrival += u'.' + twoDigits(random_.range(0, 99));
                }
            }
        }
        if (arrived) {
            previousArrival = arrival;
            previousDay = day;
        }

        double minutes = 0;
        double speed = 0;
        QString noArrival;
        if (arrived) {
            ++arrivals;
            const ClubCount& c = counts[m.club];
            const bool conditions = m.club != withoutConditions;
            // The left-out club passes no basket or check time, in keeping with its absent palclub
            // row.
            const flight::MinutosConcurso timing = flight::prepararHorasConcurso(
                {race.release, race.sunrise, race.sunset, double(race.days),
                 conditions ? c.basket : QString(), conditions ? c.check : QString()});
            // The stored time and speed come from the races' own calculation on the arrival text,
            // not from the speed drawn above, so a row agrees with its own arrival, clock
            // deviation and distance. The distance goes in rounded down, as it is stored.
            const flight::Vuelo v = flight::calcularTiempoVuelo(
                timing, arrival, flight::LecturaLlegada::Flexible, QString::number(day),
                clockNumber == u"1" ? deviation1 : deviation2, std::floor(distance));
            minutes = v.tiempoGuardado;
            speed = v.velocidadGuardada;
        } else {
            noArrival = str(random_.pick(kNoArrival));
        }
        // A row stored at the clock check carries the loft; one stored at
        // basketing and never clocked has zeros.
        const bool clocked = arrived || noArrival == u"00:00:00";
        const flight::Grupos keys =
            stamped(o_.year, race.kind, race.championship, race.sector, m.groups, club.zone);
        // The values sit in a braced list, which is evaluated from left to right, so the draws
        // inside it follow the order of the columns. Moving a column that draws changes the data
        // for a given seed. A club that is not a venue fills baskets of 20: order 19 gives 1 and
        // order 20 gives 2.
        rows.add({race.code,
                  m.recorded,
                  club.code,
                  p.ring,
                  QString::number(order),
                  u"ESP"_s,
                  random_.chance(0.1)
                      ? QString(u"ROS"_s + QString::number(random_.range(100000, 999999)))
                      : QString(),
                  club.venue ? clockNumber : QString::number(1 + order / 20),
                  arrived ? arrival : noArrival,
                  arrived ? QString::number(day) : (clocked ? u"1"_s : QString()),
                  QString(),
                  random_.chance(0.05) ? u"D"_s : QString(),
                  random_.chance(0.05) ? u"R"_s : QString(),
                  minutes,
                  speed,
                  clocked ? std::floor(distance) : 0.0,
                  m.licreg,
                  QString(),
                  clockNumber,
                  deviation1,
                  deviation2,
                  memberRows,
                  random_.chance(0.9) ? 10 : random_.range(1, 9),
                  clocked ? m.north : 0.0,
                  clocked ? m.east : 0.0,
                  u"30"_s,
                  keys.n,
                  keys.r,
                  keys.s,
                  release,
                  basketing,
                  race.championship,
                  clocked ? u"Si"_s : u"No"_s,
                  arrived && electronic ? u"E"_s : u"M"_s,
                  arrived && electronic ? u"1"_s : QString()});
    }
    s_.raceRows += entered.size();
    s_.arrivals += arrivals;
    // A strict comparison, so among races of equal size the earliest one is reported.
    if (entered.size() > s_.largestRaceRows) {
        s_.largestRaceRows = entered.size();
        s_.largestRaceCode = race.code;
    }
    db.execute(u"UPDATE concurso SET copalomas = ?, consocios = ?, coclubreales = ?, "
               u"copalreales = ? WHERE cocodigo = ?"_s,
               {sumPigeons, sumMembers, clubsWithRow, qint64(entered.size()), race.code});
}

// Reads the catalogue before touching the disk, so a catalogue that cannot be loaded leaves any
// existing file at path in place. After that the file is replaced by a new one holding the
// catalogue's tables.
bool createFromCatalogue(const QString& catalogueFolder, const QString& database,
                         const QString& path, db::Database& out, QString& error) {
    schema::Catalogue catalogue;
    if (!schema::loadCatalogue(catalogueFolder + u'/' + database + u".json"_s, catalogue, error)) {
        return false;
    }
    QFile::remove(path);
    out = db::Database::create(path);
    return schema::createTables(out, catalogue, error);
}

} // namespace

// Recomputes grupon, grupor and grupos for the stored result rows. Clubs, members and races are
// read into memory first, so each result row costs three lookups and not a join. All keys pass
// through claveTexto both when stored and when looked up; if two rows share a key, the later one
// wins.
void stampGroups(db::Database& db, int year) {
    QHash<QString, QString> zones;
    for (db::Reader r = db.read(u"select ccodigo, czona from club"_s); r.next();) {
        zones.insert(flight::claveTexto(r.text(0)), r.text(1).trimmed());
    }
    QHash<QString, flight::SocioGrupos> members;
    for (db::Reader r =
             db.read(u"select slicencia, "_s + flight::columnasSocioGrupos() + u" from socios"_s);
         r.next();) {
        // Reading starts at column 1 because column 0 of the query is the licence.
        members.insert(flight::claveTexto(r.text(0)), flight::leerSocioGrupos(r, 1));
    }
    struct RaceKeys {
        QString kind, championship, sector;
    };
    QHash<QString, RaceKeys> races;
    for (db::Reader r = db.read(u"select cocodigo, conasofe, mcampto, nsector from concurso"_s);
         r.next();) {
        races.insert(flight::claveTexto(r.text(0)),
                     {r.text(1).trimmed(), r.text(2).trimmed(), r.text(3).trimmed()});
    }
    // A window of rows at a time by rowid, read before it is written.
    constexpr int kWindow = 50000;
    struct Row {
        qint64 rowid = 0;
        flight::Grupos keys;
    };
    // Holds one window of new keys, so memory use does not grow with the size of the table. The
    // reader goes out of scope before the updates begin.
    std::vector<Row> rows;
    qint64 last = 0;
    db.begin();
    for (;;) {
        rows.clear();
        qint64 read = 0;
        for (db::Reader r = db.read(u"select rowid, socio, codigo from coldeta where rowid > ? "
                                    u"order by rowid limit ?"_s,
                                    {last, kWindow});
             r.next();) {
            // Counted, and last moved on, before the row can be skipped. Otherwise a window with
            // unmatched rows would look short and end the loop too early.
            ++read;
            last = r.value(0).toLongLong();
            const auto m = members.constFind(flight::claveTexto(r.text(1)));
            const auto k = races.constFind(flight::claveTexto(r.text(2)));
            // A row whose member or race is not found keeps the keys it has.
            if (m == members.cend() || k == races.cend()) {
                continue;
            }
            rows.push_back({last, stamped(year, k->kind, k->championship, k->sector, *m,
                                          zones.value(flight::claveTexto(m->sclub)))});
        }
        for (const Row& row : rows) {
            db.execute(u"update coldeta set grupon = ?, grupor = ?, grupos = ? where rowid = ?"_s,
                       {row.keys.n, row.keys.r, row.keys.s, row.rowid});
        }
        // A short window means the table is finished. With 120000 rows the windows hold 50000,
        // 50000 and 20000; with exactly 100000, a third and empty one ends the loop.
        if (read < kWindow) {
            break;
        }
    }
    db.commit();
}

// Returns false with error set at the first step that fails. Files written up to then stay on
// disk; a later run into the same folder replaces them.
bool generateInstallation(const QString& programFolder, const QString& catalogueFolder,
                          const Options& options, Summary& summary, QString& error) {
    // Cleared first because the writer adds to the row, arrival and palclub counts instead of
    // setting them.
    summary = {};
    const QString datos = programFolder + u"/Datos/"_s;
    if (!QDir().mkpath(datos)) {
        error = u"No se pudo crear la carpeta "_s + datos;
        return false;
    }
    Writer writer(options, summary);
    // Pure memory work, finished before any database file is opened.
    writer.build();
    try {
        db::Database config;
        if (!createFromCatalogue(catalogueFolder, u"Config"_s, datos + u"Config.mdb"_s, config,
                                 error)) {
            return false;
        }
        writer.writeConfig(config);
        // Closed before the shared databases are staged in the same program folder.
        config.close();
        // The other shared databases, empty, as a new installation has them.
        for (const QString& shared : {u"Reloj"_s, u"Informe"_s, u"Puertos"_s, u"comuzona"_s,
                                      u"Federaciones"_s, u"Campna"_s, u"Campre"_s}) {
            // Takes away copies left by an earlier run, so that their contents do not carry over
            // into this installation.
            QFile::remove(datos + shared + u".mdb"_s);
        }
        QStringList created;
        if (!schema::stageShippedDatabases(programFolder, catalogueFolder, created, error)) {
            return false;
        }
        // The season file is named by the last two digits of the year: 2026 gives Pal26.mdb and
        // 2005 gives Pal05.mdb.
        const QString yy = QString::number(options.year % 100).rightJustified(2, u'0');
        summary.seasonFile = datos + u"Pal"_s + yy + u".mdb"_s;
        db::Database season;
        if (!createFromCatalogue(catalogueFolder, u"Pal"_s, summary.seasonFile, season, error)) {
            return false;
        }
        writer.writeSeason(season);
        // Comes after writeSeason has committed and before the file is closed, as it needs both
        // the filled tables and an open database.
        core::indicesDeOrden(season); // as the program leaves a season it made
        season.close();
    } catch (const db::Error& e) {
        error = e.description();
        return false;
    }
    return true;
}

} // namespace seasongen
