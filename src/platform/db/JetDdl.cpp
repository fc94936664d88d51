#include "platform/db/JetDdl.h"

#include "platform/db/Error.h"
#include "platform/db/JetTokenizer.h"
#include "platform/db/Schema.h"

using namespace Qt::StringLiterals;

namespace db::jet {

namespace {

class Reader {
public:
    explicit Reader(QList<Token> t) : t_(std::move(t)) {
        while (!t_.isEmpty() && t_.last().isOperator(u";")) {
            t_.removeLast();
        }
    }

    bool atEnd() const { return i_ >= t_.size(); }
    const Token* peek() const { return atEnd() ? nullptr : &t_[i_]; }
    bool accept(const char16_t* word) {
        if (!atEnd() && t_[i_].isWord(word)) {
            ++i_;
            return true;
        }
        return false;
    }
    void expect(const char16_t* word) {
        if (!accept(word)) {
            fail();
        }
    }
    QString name() {
        if (atEnd() || (t_[i_].kind != TokenKind::Word && t_[i_].kind != TokenKind::Identifier)) {
            fail();
        }
        return t_[i_++].text;
    }
    bool acceptKind(TokenKind k) {
        if (!atEnd() && t_[i_].kind == k) {
            ++i_;
            return true;
        }
        return false;
    }

    // name type[(size)] [anything else up to "," or ")" at this level]
    Field column() {
        Field f;
        f.name = name();
        const QString type = name();
        int size = 0;
        bool hasSize = false;
        if (acceptKind(TokenKind::LeftParen)) {
            if (atEnd() || t_[i_].kind != TokenKind::Number) {
                fail();
            }
            size = t_[i_++].text.toInt();
            hasSize = true;
            if (!acceptKind(TokenKind::RightParen)) {
                fail();
            }
        }
        if (!fieldFromJetType(type, size, hasSize, f)) {
            throw Error(Error::SyntaxError,
                        u"Error de sintaxis en la definición del campo '%1'."_s.arg(f.name));
        }
        if (f.type == FieldType::Text && (f.size < 1 || f.size > 255)) {
            throw Error(Error::SyntaxError,
                        u"Tamaño no válido en la definición del campo '%1'."_s.arg(f.name));
        }
        // Column attributes (NOT NULL, constraints) are not part of the data model.
        int depth = 0;
        while (!atEnd()) {
            const Token& tok = t_[i_];
            if (depth == 0 && (tok.kind == TokenKind::Comma || tok.kind == TokenKind::RightParen)) {
                break;
            }
            depth += tok.kind == TokenKind::LeftParen    ? 1
                     : tok.kind == TokenKind::RightParen ? -1
                                                         : 0;
            ++i_;
        }
        return f;
    }

    [[noreturn]] void fail() const {
        throw Error(Error::SyntaxError,
                    u"Error de sintaxis en la instrucción de definición de datos."_s);
    }

private:
    QList<Token> t_;
    qsizetype i_ = 0;
};

} // namespace

DdlStatement parseDdl(QStringView sql) {
    DdlStatement st;
    Reader r(tokenize(sql));
    if (r.accept(u"CREATE")) {
        if (!r.accept(u"TABLE")) {
            return st;
        }
        st.kind = DdlStatement::Kind::CreateTable;
        st.table = r.name();
        if (!r.acceptKind(TokenKind::LeftParen)) {
            r.fail();
        }
        do {
            if (r.peek() && r.peek()->isWord(u"CONSTRAINT")) {
                r.fail(); // keys and indexes: none in the data model
            }
            st.fields.append(r.column());
        } while (r.acceptKind(TokenKind::Comma));
        if (!r.acceptKind(TokenKind::RightParen) || !r.atEnd()) {
            r.fail();
        }
        return st;
    }
    if (r.accept(u"DROP")) {
        if (!r.accept(u"TABLE")) {
            return st;
        }
        st.kind = DdlStatement::Kind::DropTable;
        st.table = r.name();
        if (!r.atEnd()) {
            r.fail();
        }
        return st;
    }
    if (!r.accept(u"ALTER")) {
        return st;
    }
    r.expect(u"TABLE");
    st.table = r.name();
    if (r.accept(u"ADD")) {
        st.kind = DdlStatement::Kind::AddColumn;
        r.accept(u"COLUMN");
        st.fields.append(r.column());
    } else if (r.accept(u"ALTER")) {
        st.kind = DdlStatement::Kind::AlterColumn;
        r.accept(u"COLUMN");
        st.fields.append(r.column());
    } else if (r.accept(u"DROP")) {
        st.kind = DdlStatement::Kind::DropColumn;
        r.accept(u"COLUMN");
        st.column = r.name();
    } else {
        r.fail();
    }
    if (!r.atEnd()) {
        r.fail();
    }
    return st;
}

} // namespace db::jet
