#include "platform/report/TemplateParser.h"

#include "platform/report/ReportError.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

using namespace Qt::StringLiterals;

namespace report {

namespace {

class Reader {
public:
    explicit Reader(QString name) : name_(std::move(name)) {}

    [[noreturn]] void fail(const QString& what) const {
        throw ReportError(ReportError::Kind::BadTemplate, u"Plantilla "_s + name_ + u": "_s + what);
    }

    void allowOnly(const QJsonObject& o, const QSet<QString>& keys, const QString& where) const {
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (!keys.contains(it.key())) {
                fail(u"clave desconocida \""_s + it.key() + u"\" en "_s + where);
            }
        }
    }

    double number(const QJsonObject& o, const QString& key, double fallback,
                  const QString& where) const {
        const QJsonValue v = o.value(key);
        if (v.isUndefined()) {
            return fallback;
        }
        if (!v.isDouble() || v.toDouble() < 0) {
            fail(u"\""_s + key + u"\" debe ser un número positivo en "_s + where);
        }
        return v.toDouble();
    }

    QString string(const QJsonObject& o, const QString& key, const QString& where) const {
        const QJsonValue v = o.value(key);
        if (v.isUndefined()) {
            return {};
        }
        if (!v.isString()) {
            fail(u"\""_s + key + u"\" debe ser un texto en "_s + where);
        }
        return v.toString();
    }

    bool boolean(const QJsonObject& o, const QString& key, bool fallback,
                 const QString& where) const {
        const QJsonValue v = o.value(key);
        if (v.isUndefined()) {
            return fallback;
        }
        if (!v.isBool()) {
            fail(u"\""_s + key + u"\" debe ser true o false en "_s + where);
        }
        return v.toBool();
    }

    Align align(const QJsonObject& o, const QString& where) const {
        const QString a = string(o, u"align"_s, where);
        if (a.isEmpty() || a == u"left"_s) {
            return Align::Left;
        }
        if (a == u"center"_s) {
            return Align::Center;
        }
        if (a == u"right"_s) {
            return Align::Right;
        }
        fail(u"\"align\" debe ser left, center o right en "_s + where);
    }

    TextExpression expression(const QString& source) const {
        try {
            return TextExpression::parse(source);
        } catch (const ReportError& e) {
            fail(e.message());
        }
    }

    TextSpec item(const QJsonObject& o, const QString& where) const {
        allowOnly(o, {u"text"_s, u"x"_s, u"width"_s, u"align"_s, u"column"_s, u"size"_s, u"bold"_s},
                  where);
        TextSpec t;
        t.text = expression(string(o, u"text"_s, where));
        t.x = number(o, u"x"_s, 0, where);
        t.width = number(o, u"width"_s, 0, where);
        t.align = align(o, where);
        t.column = string(o, u"column"_s, where);
        if (o.contains(u"size"_s)) {
            t.size = number(o, u"size"_s, 0, where);
        }
        if (o.contains(u"bold"_s)) {
            t.bold = boolean(o, u"bold"_s, false, where);
        }
        return t;
    }

    LineSpec line(const QJsonValue& v, const QString& where) const {
        if (!v.isObject()) {
            fail(u"cada línea de "_s + where + u" debe ser un objeto"_s);
        }
        const QJsonObject o = v.toObject();
        allowOnly(o,
                  {u"text"_s, u"align"_s, u"items"_s, u"size"_s, u"bold"_s, u"height"_s,
                   u"ruleAbove"_s, u"ruleBelow"_s},
                  where);
        LineSpec l;
        l.size = number(o, u"size"_s, 0, where);
        l.bold = boolean(o, u"bold"_s, false, where);
        l.height = number(o, u"height"_s, 0, where);
        l.ruleAbove = boolean(o, u"ruleAbove"_s, false, where);
        l.ruleBelow = boolean(o, u"ruleBelow"_s, false, where);
        if (o.contains(u"items"_s)) {
            if (o.contains(u"text"_s) || !o.value(u"items"_s).isArray()) {
                fail(u"una línea lleva \"text\" o una lista \"items\" en "_s + where);
            }
            for (const QJsonValue& iv : o.value(u"items"_s).toArray()) {
                if (!iv.isObject()) {
                    fail(u"cada elemento de \"items\" debe ser un objeto en "_s + where);
                }
                l.items.append(item(iv.toObject(), where));
            }
        } else if (o.contains(u"text"_s)) {
            TextSpec t;
            t.text = expression(string(o, u"text"_s, where));
            t.align = align(o, where);
            l.items.append(t);
        }
        return l;
    }

    Band band(const QJsonValue& v, const QString& where, bool allowFirstPage = false) const {
        Band b;
        QJsonArray lines;
        if (v.isUndefined()) {
            return b;
        }
        if (v.isArray()) {
            lines = v.toArray();
        } else if (v.isObject()) {
            const QJsonObject o = v.toObject();
            if (allowFirstPage) {
                allowOnly(o, {u"lines"_s, u"firstPage"_s}, where);
                b.firstPage = boolean(o, u"firstPage"_s, true, where);
            } else {
                allowOnly(o, {u"lines"_s}, where);
            }
            lines = o.value(u"lines"_s).toArray();
        } else {
            fail(where + u" debe ser una lista de líneas"_s);
        }
        for (const QJsonValue& lv : lines) {
            b.lines.append(line(lv, where));
        }
        return b;
    }

    QSizeF pageSize(const QJsonObject& page) const {
        const QJsonValue size = page.value(u"size"_s);
        QSizeF s(210, 297);
        if (size.isArray()) {
            const QJsonArray a = size.toArray();
            if (a.size() != 2 || !a.at(0).isDouble() || !a.at(1).isDouble()) {
                fail(u"\"size\" debe ser [ancho, alto] en \"page\""_s);
            }
            s = QSizeF(a.at(0).toDouble(), a.at(1).toDouble());
        } else if (size.isString()) {
            const QString n = size.toString().toUpper();
            if (n == u"A4"_s) {
                s = QSizeF(210, 297);
            } else if (n == u"A3"_s) {
                s = QSizeF(297, 420);
            } else if (n == u"LETTER"_s) {
                s = QSizeF(215.9, 279.4);
            } else if (n == u"LEGAL"_s) {
                s = QSizeF(215.9, 355.6);
            } else {
                fail(u"tamaño de página desconocido \""_s + size.toString() + u'"');
            }
        } else if (!size.isUndefined()) {
            fail(u"\"size\" no válido en \"page\""_s);
        }
        const QString orientation = string(page, u"orientation"_s, u"\"page\""_s);
        if (orientation == u"landscape"_s) {
            s = QSizeF(s.height(), s.width());
        } else if (!orientation.isEmpty() && orientation != u"portrait"_s) {
            fail(u"\"orientation\" debe ser portrait o landscape"_s);
        }
        return s;
    }

    void page(const QJsonObject& root, Template& t) const {
        const QJsonObject page = root.value(u"page"_s).toObject();
        allowOnly(page, {u"size"_s, u"orientation"_s, u"margins"_s}, u"\"page\""_s);
        t.pageSize = pageSize(page);
        const QJsonValue m = page.value(u"margins"_s);
        if (m.isDouble()) {
            t.marginLeft = t.marginTop = t.marginRight = t.marginBottom = m.toDouble();
        } else if (m.isArray() && m.toArray().size() == 4) {
            const QJsonArray a = m.toArray();
            t.marginLeft = a.at(0).toDouble();
            t.marginTop = a.at(1).toDouble();
            t.marginRight = a.at(2).toDouble();
            t.marginBottom = a.at(3).toDouble();
        } else if (!m.isUndefined()) {
            fail(u"\"margins\" debe ser un número o [izquierdo, superior, derecho, inferior]"_s);
        }
        if (t.contentWidth() <= 0 || t.pageSize.height() - t.marginTop - t.marginBottom <= 20) {
            fail(u"los márgenes no dejan sitio en la página"_s);
        }
    }

    void columns(const QJsonObject& root, Template& t) const {
        double x = 0;
        for (const QJsonValue& cv : root.value(u"columns"_s).toArray()) {
            const QJsonObject o = cv.toObject();
            const QString where = u"\"columns\""_s;
            allowOnly(o,
                      {u"field"_s, u"text"_s, u"heading"_s, u"width"_s, u"align"_s, u"format"_s,
                       u"omitWhenEmpty"_s, u"grow"_s},
                      where);
            ColumnSpec c;
            const QString field = string(o, u"field"_s, where);
            const QString text = string(o, u"text"_s, where);
            if (field.isEmpty() == text.isEmpty()) {
                fail(u"cada columna lleva \"field\" o \"text\""_s);
            }
            c.value = field.isEmpty()
                          ? expression(text)
                          : TextExpression::ofField(field, string(o, u"format"_s, where));
            c.heading = string(o, u"heading"_s, where);
            c.width = number(o, u"width"_s, 20, where);
            c.align = align(o, where);
            c.omitWhenEmpty = boolean(o, u"omitWhenEmpty"_s, false, where);
            c.grow = boolean(o, u"grow"_s, false, where);
            c.x = x;
            x += c.width;
            t.columns.append(c);
        }
        if (x > t.contentWidth() + 0.01) {
            fail(u"las columnas miden "_s + QString::number(x) + u" mm y la página deja "_s +
                 QString::number(t.contentWidth()) + u" mm"_s);
        }
    }

    void sortAndGroups(const QJsonObject& root, Template& t) const {
        for (const QJsonValue& sv : root.value(u"sort"_s).toArray()) {
            QString f = sv.toString().trimmed();
            SortKey k;
            if (f.startsWith(u'-')) {
                k.descending = true;
                f = f.mid(1).trimmed();
            }
            if (f.isEmpty()) {
                fail(u"\"sort\" debe ser una lista de campos"_s);
            }
            k.field = f;
            t.sort.append(k);
        }
        for (const QJsonValue& gv : root.value(u"groups"_s).toArray()) {
            const QJsonObject o = gv.toObject();
            const QString where = u"\"groups\""_s;
            allowOnly(o, {u"field"_s, u"newPage"_s, u"header"_s, u"footer"_s}, where);
            GroupSpec g;
            g.field = string(o, u"field"_s, where);
            if (g.field.isEmpty()) {
                fail(u"cada grupo lleva \"field\""_s);
            }
            g.newPage = boolean(o, u"newPage"_s, false, where);
            g.header = band(o.value(u"header"_s), u"la cabecera del grupo "_s + g.field);
            g.footer = band(o.value(u"footer"_s), u"el pie del grupo "_s + g.field);
            t.groups.append(g);
        }
    }

    void checkColumnRefs(const Template& t) const {
        const QList<const Band*> bands{&t.pageHeader, &t.title, &t.summary, &t.pageFooter};
        QList<const Band*> all = bands;
        for (const GroupSpec& g : t.groups) {
            all << &g.header << &g.footer;
        }
        for (const Band* b : all) {
            for (const LineSpec& l : b->lines) {
                for (const TextSpec& i : l.items) {
                    if (i.column.isEmpty()) {
                        continue;
                    }
                    bool found = false;
                    for (const ColumnSpec& c : t.columns) {
                        const QStringList f = c.value.fields();
                        found = found || (f.size() == 1 &&
                                          f.first().compare(i.column, Qt::CaseInsensitive) == 0);
                    }
                    if (!found) {
                        fail(u"no hay columna \""_s + i.column + u'"');
                    }
                }
            }
        }
    }

private:
    QString name_;
};

} // namespace

Template TemplateParser::parse(const QByteArray& json, const QString& name) {
    Reader r(name);
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        r.fail(u"no es una plantilla válida ("_s + error.errorString() + u", posición "_s +
               QString::number(error.offset) + u')');
    }
    const QJsonObject root = doc.object();
    r.allowOnly(root,
                {u"page"_s, u"font"_s, u"table"_s, u"sort"_s, u"rowHeight"_s, u"rowLines"_s,
                 u"pageHeader"_s, u"title"_s, u"columns"_s, u"headingSize"_s, u"groups"_s,
                 u"summary"_s, u"pageFooter"_s},
                u"la plantilla"_s);
    Template t;
    t.name = name;
    r.page(root, t);
    const QJsonObject font = root.value(u"font"_s).toObject();
    r.allowOnly(font, {u"family"_s, u"size"_s}, u"\"font\""_s);
    t.fontFamily = r.string(font, u"family"_s, u"\"font\""_s);
    t.fontSize = r.number(font, u"size"_s, 8, u"\"font\""_s);
    t.table = r.string(root, u"table"_s, u"la plantilla"_s).trimmed();
    if (t.table.isEmpty()) {
        r.fail(u"falta \"table\", la tabla de datos"_s);
    }
    t.rowHeight = r.number(root, u"rowHeight"_s, 0, u"la plantilla"_s);
    t.rowLines = r.boolean(root, u"rowLines"_s, false, u"la plantilla"_s);
    t.headingSize = r.number(root, u"headingSize"_s, 0, u"la plantilla"_s);
    r.sortAndGroups(root, t);
    r.columns(root, t);
    t.pageHeader = r.band(root.value(u"pageHeader"_s), u"\"pageHeader\""_s, true);
    t.title = r.band(root.value(u"title"_s), u"\"title\""_s);
    t.summary = r.band(root.value(u"summary"_s), u"\"summary\""_s);
    t.pageFooter = r.band(root.value(u"pageFooter"_s), u"\"pageFooter\""_s);
    r.checkColumnRefs(t);
    return t;
}

Template TemplateParser::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw ReportError(ReportError::Kind::MissingTemplate, missingTemplateMessage());
    }
    return parse(file.readAll(), QFileInfo(path).fileName());
}

} // namespace report
