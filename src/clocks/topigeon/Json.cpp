/*
 * Parses a JSON text in one forward pass into a tree of ValorJson, tolerating loose syntax and
 * collecting error lines on the way. Lector moves a single cursor: the object and array readers
 * call leerValor for what they hold, and it calls them back for nested containers. A failed number
 * or a repeated key is left in pendiente_, which makes the containers around it stop in turn, each
 * keeping what it has; detenida_ stops them at the depth limit without further lines. Lookups in
 * the tree answer a shared empty value for whatever is absent.
 */
#include "clocks/topigeon/Json.h"

#include "clocks/topigeon/cStringBuilder.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace topigeon {

namespace {

// Lookups return references, so the value for something absent has to outlive the call; they all
// share this one.
const ValorJson kVacio;
const QString kClaveRepetida = u"Esta clave ya está asociada a un elemento de esta colección"_s;
const QString kFinLinea = u"\r\n"_s;
// Objects and arrays inside one another, at most. Each level is a nested
// call; a reply of the service needs three or four.
constexpr int kProfundidadMaxima = 64;

} // namespace

// ---- The tree.

const ValorJson& DiccionarioJson::Item(const QString& clave) const {
    const auto i = indice_.constFind(clave);
    return i == indice_.cend() ? kVacio : valores_[*i];
}

const ValorJson& DiccionarioJson::valor(int i) const {
    return i >= 0 && i < valores_.size() ? valores_[i] : kVacio;
}

bool DiccionarioJson::Add(const QString& clave, ValorJson valor) {
    if (indice_.contains(clave)) {
        return false;
    }
    // The size before the append is the position the new member takes. The two lists and the index
    // must grow together, as Item goes from key to position to value.
    indice_.insert(clave, static_cast<int>(claves_.size()));
    claves_ << clave;
    valores_ << std::move(valor);
    return true;
}

const ValorJson& ColeccionJson::Item(int n) const {
    return n >= 1 && n <= elementos_.size() ? elementos_[n - 1] : kVacio;
}

void ColeccionJson::Add(ValorJson valor) {
    elementos_ << std::move(valor);
}

ValorJson ValorJson::nulo() {
    ValorJson v;
    v.v_ = Nulo{};
    return v;
}
ValorJson::ValorJson(QString texto) : v_(std::move(texto)) {}
ValorJson::ValorJson(DecimalJson numero) : v_(std::move(numero)) {}
ValorJson::ValorJson(bool logico) : v_(logico) {}
ValorJson::ValorJson(std::shared_ptr<DiccionarioJson> objeto) : v_(std::move(objeto)) {}
ValorJson::ValorJson(std::shared_ptr<ColeccionJson> lista) : v_(std::move(lista)) {}

// The cast relies on Tipo naming its kinds in the order of the alternatives of the variant v_; a
// kind added to one needs the same place in the other.
ValorJson::Tipo ValorJson::tipo() const {
    return static_cast<Tipo>(v_.index());
}

QString ValorJson::texto() const {
    switch (tipo()) {
    case Tipo::Texto:
        return std::get<QString>(v_);
    case Tipo::Numero:
        return std::get<DecimalJson>(v_).texto();
    case Tipo::Logico:
        return std::get<bool>(v_) ? u"True"_s : u"False"_s;
    default:
        return {};
    }
}

const DecimalJson* ValorJson::numero() const {
    return std::get_if<DecimalJson>(&v_);
}

bool ValorJson::logico() const {
    const bool* b = std::get_if<bool>(&v_);
    return b && *b;
}

// The pointer is borrowed: it lasts while some ValorJson shares the container, since copying a
// value copies the shared_ptr and not the members.
const DiccionarioJson* ValorJson::objeto() const {
    const auto* o = std::get_if<std::shared_ptr<DiccionarioJson>>(&v_);
    return o ? o->get() : nullptr;
}

const ColeccionJson* ValorJson::lista() const {
    const auto* l = std::get_if<std::shared_ptr<ColeccionJson>>(&v_);
    return l ? l->get() : nullptr;
}

const ValorJson& ValorJson::operator[](const QString& clave) const {
    const DiccionarioJson* o = objeto();
    // A missing key and a value of another kind both give kVacio, so a chain such as
    // raiz[clave][1][otra] may break off at any step and still end in the empty value.
    return o ? o->Item(clave) : kVacio;
}

const ValorJson& ValorJson::operator[](int n) const {
    const ColeccionJson* l = lista();
    return l ? l->Item(n) : kVacio;
}

int ValorJson::Count() const {
    if (const DiccionarioJson* o = objeto()) {
        return o->Count();
    }
    if (const ColeccionJson* l = lista()) {
        return l->Count();
    }
    return 0;
}

// ---- The reader.

namespace {

// One reading: the text, the 1-based cursor, the diagnostic lines and the
// failure raised and not yet written by a container.
class Lector {
public:
    explicit Lector(const QString& t) : t_(t), n_(static_cast<int>(t.size())) {}

    // To be called once per Lector: errores_ and detenida_ are not reset here.
    LecturaJson leer() {
        LecturaJson r;
        pos_ = 1;
        profundidad_ = 1; // the top container
        pendiente_.reset();
        saltarBlancos();
        if (car() == u'{') {
            r.raiz = ValorJson(leerObjeto());
        } else if (car() == u'[') {
            r.raiz = ValorJson(leerLista());
        } else {
            errores_ = u"Invalid JSON"_s;
        }
        r.errores = errores_;
        return r;
    }

private:
    // The character at the cursor; the null character past the end.
    QChar car() const { return pos_ >= 1 && pos_ <= n_ ? t_[pos_ - 1] : QChar(); }
    bool dentro() const { return pos_ <= n_; }
    QString resto() const { return t_.mid(pos_ - 1); }

    void saltarBlancos() {
        bool barraOAsterisco = false, enComentario = false, enBloque = false;
        while (dentro()) {
            const QChar c = car();
            if (c == u'\r' || c == u'\n') {
                if (!enBloque) {
                    barraOAsterisco = false;
                    enComentario = false;
                }
            } else if (c == u'\t' || c == u' ' || c == u'(' || c == u')') {
            } else if (c == u'/') {
                if (!enBloque && barraOAsterisco) {
                    barraOAsterisco = false;
                    enComentario = true;
                } else if (!enBloque) {
                    barraOAsterisco = true;
                    enComentario = false;
                } else if (barraOAsterisco) {
                    barraOAsterisco = enComentario = enBloque = false;
                }
            } else if (c == u'*') {
                if (barraOAsterisco) {
                    barraOAsterisco = false;
                    enComentario = true;
                    enBloque = true;
                } else {
                    barraOAsterisco = true;
                }
            } else if (!enComentario) {
                return;
            }
            ++pos_;
        }
    }

    // A value; none when reading it raised a failure (now pending).
    std::optional<ValorJson> leerValor() {
        // The first character alone picks the reader, and an unknown one goes to leerNumero, where
        // it fails as a number. Literals are lower case only, so True ends up there too.
        saltarBlancos();
        const QChar c = car();
        if (c == u'{' || c == u'[') {
            // Past the limit the whole reading stops here: one line, this
            // container is not stored, and every open one returns what it
            // holds without a line of its own.
            if (profundidad_ == kProfundidadMaxima) {
                // The top container counts as 1, so level 64 is still read and a 65th is refused.
                errores_ += u"Nesting deeper than "_s + QString::number(kProfundidadMaxima) +
                            u" levels at position "_s + QString::number(pos_) + kFinLinea;
                detenida_ = true;
                return std::nullopt;
            }
            ++profundidad_;
            ValorJson v = c == u'{' ? ValorJson(leerObjeto()) : ValorJson(leerLista());
            --profundidad_;
            return v;
        }
        if (c == u'"' || c == u'\'') {
            return ValorJson(leerTexto());
        }
        if (c == u't' || c == u'f') {
            return leerLogico();
        }
        if (c == u'n') {
            return leerNulo();
        }
        return leerNumero();
    }

    std::shared_ptr<DiccionarioJson> leerObjeto() {
        auto d = std::make_shared<DiccionarioJson>();
        saltarBlancos();
        ++pos_;
        for (;;) {
            saltarBlancos();
            if (car() == u'}') {
                ++pos_;
                return d;
            }
            // The comma is optional: one is stepped over when present, and a key is read either
            // way.
            if (car() == u',') {
                ++pos_;
                saltarBlancos();
            } else if (!dentro()) {
                errores_ += u"Missing '}': "_s + t_.right(20) + kFinLinea;
                return d;
            }
            const QString clave = leerClave();
            pendiente_.reset();
            if (std::optional<ValorJson> v = leerValor()) {
                // The first value of a repeated key stays, and the failure ends this object with
                // its later members unread.
                if (!d->Add(clave, std::move(*v))) {
                    pendiente_ = kClaveRepetida;
                }
            }
            if (detenida_) {
                return d;
            }
            if (pendiente_) {
                // pendiente_ stays set after its line is written, so each container further out
                // stops too and adds a line of its own. {"a":{"b":-}} gives a line for b and then
                // one for a, with the partly read inner object kept under a.
                errores_ += *pendiente_ + u": "_s + clave + kFinLinea;
                return d;
            }
        }
    }

    std::shared_ptr<ColeccionJson> leerLista() {
        auto l = std::make_shared<ColeccionJson>();
        saltarBlancos();
        ++pos_;
        for (;;) {
            saltarBlancos();
            if (car() == u']') {
                ++pos_;
                return l;
            }
            if (car() == u',') {
                ++pos_;
                saltarBlancos();
            } else if (!dentro()) {
                errores_ += u"Missing ']': "_s + t_.right(20) + kFinLinea;
                return l;
            }
            pendiente_.reset();
            saltarBlancos();
            // Taken after the blanks are skipped, so that an unchanged cursor later means the
            // value consumed nothing.
            const int antes = pos_;
            if (std::optional<ValorJson> v = leerValor()) {
                l->Add(std::move(*v));
            }
            if (detenida_) {
                return l;
            }
            if (pendiente_) {
                errores_ += *pendiente_ + u": "_s + t_.mid(pos_ - 1, 20) + kFinLinea;
                return l;
            }
            // A word at "t", "f" or "n" that is no literal leaves the cursor
            // on it: step past it, or the array would read it for ever.
            if (pos_ == antes) {
                // In [trap,1] leerLogico writes its line and gives False without moving; skipping
                // the word lets the array go on to the 1.
                while (dentro() && car().isLetterOrNumber()) {
                    ++pos_;
                }
            }
        }
    }

    // Takes quoted and bare keys alike, and steps past the colon that ends them. Blanks are
    // dropped inside quotes too, so "a b" is stored as ab and has to be looked up that way; a
    // colon inside quotes is kept.
    QString leerClave() {
        saltarBlancos();
        QString clave;
        bool comillas = false, apostrofe = false;
        while (dentro()) {
            const QChar c = car();
            if (c == u'"' || c == u'\'') {
                bool& abierto = c == u'"' ? comillas : apostrofe;
                abierto = !abierto;
                ++pos_;
                if (!abierto) {
                    saltarBlancos();
                    // The colon is only looked at here; the next turn, with no quote open, steps
                    // past it and returns. When it is missing the key is returned all the same,
                    // and its value is read from this point.
                    if (car() != u':') {
                        errores_ += u"Invalid Key at position "_s + QString::number(pos_) +
                                    u" : "_s + clave + kFinLinea;
                        return clave;
                    }
                }
            } else if (c == u':') {
                ++pos_;
                if (!comillas && !apostrofe) {
                    return clave;
                }
                clave += c;
            } else if (c == u'\r' || c == u'\n' || c == u'\t' || c == u' ') {
                ++pos_;
            } else {
                clave += c;
                ++pos_;
            }
        }
        return clave;
    }

    QString leerTexto() {
        saltarBlancos();
        // Only the character that opened the text ends it, so "it's" needs no escape.
        const QChar comilla = car();
        ++pos_;
        cStringBuilder b;
        while (dentro()) {
            const QChar c = car();
            if (c == u'\\') {
                // A character that forms no known escape stays at the cursor and is read as plain
                // text on the next turn, without its backslash: \q gives q.
                ++pos_;
                const QChar s = car();
                if (s == u'"' || s == u'\\' || s == u'/' || s == u'\'') {
                    b.Append(QString(s));
                    ++pos_;
                } else if (s == u'b' || s == u'f' || s == u'n' || s == u'r' || s == u't') {
                    const char16_t control = s == u'b'   ? u'\b'
                                             : s == u'f' ? u'\f'
                                             : s == u'n' ? u'\n'
                                             : s == u'r' ? u'\r'
                                                         : u'\t';
                    b.Append(QString(QChar(control)));
                    ++pos_;
                } else if (s == u'u') {
                    ++pos_;
                    b.Append(QString(QChar(hexadecimal(t_.mid(pos_ - 1, 4)))));
                    pos_ += 4;
                }
            } else if (c == comilla) {
                ++pos_;
                return b.toString();
            } else {
                b.Append(QString(c));
                ++pos_;
            }
        }
        return b.toString();
    }

    // As many leading hexadecimal digits as there are; none gives 0.
    static char16_t hexadecimal(const QString& s) {
        unsigned v = 0;
        for (QChar c : s) {
            // isDigit() also accepts digits of other scripts, whose distance from '0' would be
            // wrong, hence the ASCII limit.
            const int d = c.isDigit() && c.unicode() < 128 ? c.unicode() - u'0'
                          : c >= u'a' && c <= u'f'         ? c.unicode() - u'a' + 10
                          : c >= u'A' && c <= u'F'         ? c.unicode() - u'A' + 10
                                                           : -1;
            if (d < 0) {
                break;
            }
            v = v * 16 + static_cast<unsigned>(d);
        }
        return static_cast<char16_t>(v);
    }

    std::optional<ValorJson> leerNumero() {
        saltarBlancos();
        QString texto;
        while (dentro()) {
            const QChar c = car();
            // Conversion happens only on meeting a character outside this set. If that comes at
            // once the text is empty, and its conversion error is how a stray character stops the
            // container.
            if (!u"+-0123456789.eE"_s.contains(c)) {
                ConversionDecimal d = convertirDecimal(texto);
                if (!d.valor) {
                    pendiente_ = d.error;
                    return std::nullopt;
                }
                return ValorJson(*d.valor);
            }
            texto += c;
            ++pos_;
        }
        // The text ended inside the number: no value is made of it, and the container goes on to
        // report its missing bracket.
        return ValorJson();
    }

    ValorJson leerLogico() {
        saltarBlancos();
        if (t_.mid(pos_ - 1, 4) == u"true"_s) {
            pos_ += 4;
            return ValorJson(true);
        }
        if (t_.mid(pos_ - 1, 5) == u"false"_s) {
            pos_ += 5;
            return ValorJson(false);
        }
        // The cursor stays on the word, which leerLista depends on to notice it and step past.
        errores_ += u"Invalid Boolean at position "_s + QString::number(pos_) + u" : "_s + resto() +
                    kFinLinea;
        return ValorJson(false);
    }

    ValorJson leerNulo() {
        saltarBlancos();
        if (t_.mid(pos_ - 1, 4) == u"null"_s) {
            pos_ += 4;
            return ValorJson::nulo();
        }
        errores_ += u"Invalid null value at position "_s + QString::number(pos_) + u" : "_s +
                    resto() + kFinLinea;
        // The empty value, not null, so that esNulo() holds only for a null really read.
        return ValorJson();
    }

    // A reference, not a copy: the text must outlive the reader, as it does in LeerJson.
    const QString& t_;
    const int n_;
    int pos_ = 1;
    QString errores_;
    std::optional<QString> pendiente_;
    int profundidad_ = 0; // containers open at the cursor
    // Once set it stays set; containers test it before pendiente_, so closing them adds no more
    // lines.
    bool detenida_ = false;
};

} // namespace

LecturaJson LeerJson(const QString& texto) {
    return Lector(texto).leer();
}

} // namespace topigeon
