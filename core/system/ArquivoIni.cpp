/*
 * Keeps an INI file in memory as a list of lines, each with its text, section, key and line
 * ending, so that setting a value leaves comments, blank lines and order alone. The file is read
 * whole at construction; lookups search the list from the top, ignoring case in names. The
 * changing methods edit the list and then write the entire file, with the encoding and endings
 * found on reading. A failed write returns false with the reason in m_Erro.
 */
#include "core/system/ArquivoIni.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

namespace {
bool Igual(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
}  // namespace

TArquivoIni::TArquivoIni(const QString& p_Caminho)
    : m_Caminho(p_Caminho)
{
    Recarrega();
}

bool TArquivoIni::Existe() const
{
    return QFile::exists(m_Caminho);
}

void TArquivoIni::Recarrega()
{
    m_Linhas.clear();
    // Set before the file is opened, so a missing file leaves an empty list that would be saved as
    // Latin-1 with Windows line endings.
    m_Utf8 = m_MarcaUtf8 = m_SemFimFinal = false;
    m_FimLinha = QStringLiteral("\r\n");
    QFile f(m_Caminho);
    if (!f.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = f.readAll();
    QString texto;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        // The mark is remembered and cut from the text, or it would become part of the first line;
        // Salva puts it back.
        m_Utf8 = m_MarcaUtf8 = true;
        bytes.remove(0, 3);
        texto = QString::fromUtf8(bytes);
    } else {
        // Text that is valid UTF-8 and not plain ASCII was saved as UTF-8:
        // Latin-1 accented letters alone are never valid UTF-8.
        QStringDecoder utf8(QStringDecoder::Utf8);
        texto = utf8.decode(bytes);
        m_Utf8 = !utf8.hasError() && std::any_of(bytes.begin(), bytes.end(), [](char c) { return c & 0x80; });
        // Also taken for plain ASCII, where both decodings give the same text. Such a file counts
        // as Latin-1 when written.
        if (!m_Utf8)
            texto = QString::fromLatin1(bytes);
    }
    // Lines above the first header belong to the section with the empty name.
    QString secao;
    bool primeiroFim = true;
    for (qsizetype inicio = 0; inicio < texto.size();) {
        const qsizetype nl = texto.indexOf('\n', inicio);
        Linha linha;
        QString l = texto.mid(inicio, nl < 0 ? -1 : nl - inicio);
        if (nl < 0) {
            m_SemFimFinal = true;
            inicio = texto.size();
        } else {
            // Each line keeps its own ending, so a file with mixed endings is saved as it was. The
            // first ending found becomes the one for new lines.
            linha.fim = l.endsWith('\r') ? QStringLiteral("\r\n") : QStringLiteral("\n");
            if (linha.fim.size() == 2)
                l.chop(1);
            if (primeiroFim)
                m_FimLinha = linha.fim;
            primeiroFim = false;
            inicio = nl + 1;
        }
        linha.texto = l;
        const QString t = l.trimmed();
        if (t.startsWith('[') && t.endsWith(']')) {
            secao = t.mid(1, t.size() - 2).trimmed();
            linha.cabecalho = true;
        } else if (!t.startsWith(';') && t.contains('=')) {
            // Lines without a key, such as comments and blanks, keep chave empty; lookups skip
            // them but Salva still writes them.
            linha.chave = t.left(t.indexOf('=')).trimmed();
        }
        // A header carries its own section name too, which lets ApagaSecao remove it together with
        // its lines.
        linha.secao = secao;
        m_Linhas.push_back(linha);
    }
}

int TArquivoIni::IndiceCabecalho(const QString& p_Secao) const
{
    for (int i = 0; i < int(m_Linhas.size()); ++i)
        if (m_Linhas[i].cabecalho && Igual(m_Linhas[i].secao, p_Secao))
            return i;
    return -1;
}

int TArquivoIni::IndiceChave(const QString& p_Secao, const QString& p_Chave) const
{
    // The section is tested on each line, so keys under a repeated header are found as well. The
    // first match wins.
    for (int i = 0; i < int(m_Linhas.size()); ++i) {
        const Linha& l = m_Linhas[i];
        if (!l.cabecalho && !l.chave.isEmpty() && Igual(l.secao, p_Secao) && Igual(l.chave, p_Chave))
            return i;
    }
    return -1;
}

QString TArquivoIni::LeTexto(const QString& p_Secao, const QString& p_Chave, const QString& p_Padrao) const
{
    const int i = IndiceChave(p_Secao, p_Chave);
    if (i < 0)
        return p_Padrao;
    const QString& t = m_Linhas[i].texto;
    // Cut at the first "=", so "A=b=c" gives "b=c". A key present with no value gives empty text,
    // not the default.
    return t.mid(t.indexOf('=') + 1).trimmed();
}

int TArquivoIni::LeInteiro(const QString& p_Secao, const QString& p_Chave, int p_Padrao) const
{
    bool ok = false;
    const int v = LeTexto(p_Secao, p_Chave).toInt(&ok);
    // A missing key, empty text, text that is not a number and a number too large for int all give
    // the default.
    return ok ? v : p_Padrao;
}

bool TArquivoIni::ExisteChave(const QString& p_Secao, const QString& p_Chave) const
{
    return IndiceChave(p_Secao, p_Chave) >= 0;
}

bool TArquivoIni::ExisteSecao(const QString& p_Secao) const
{
    return IndiceCabecalho(p_Secao) >= 0;
}

// Names come in file order, and a header written twice appears twice.
QStringList TArquivoIni::Secoes() const
{
    QStringList r;
    for (const Linha& l : m_Linhas)
        if (l.cabecalho)
            r << l.secao;
    return r;
}

QStringList TArquivoIni::Chaves(const QString& p_Secao) const
{
    QStringList r;
    for (const Linha& l : m_Linhas)
        if (!l.cabecalho && !l.chave.isEmpty() && Igual(l.secao, p_Secao))
            r << l.chave;
    return r;
}

bool TArquivoIni::GravaTexto(const QString& p_Secao, const QString& p_Chave, const QString& p_Valor)
{
    m_Erro.clear();
    // A line break would split the entry in two at the next load, so it is refused before the list
    // changes.
    const auto quebra = [](const QString& t) { return t.contains('\r') || t.contains('\n'); };
    if (quebra(p_Secao) || quebra(p_Chave)) {
        m_Erro = QStringLiteral("O nome de seção ou chave não pode conter quebra de linha (arquivo %1).")
                     .arg(m_Caminho);
        return false;
    }
    if (quebra(p_Valor)) {
        m_Erro = QStringLiteral("O valor de [%1] %2 não pode conter quebra de linha (arquivo %3).")
                     .arg(p_Secao, p_Chave, m_Caminho);
        return false;
    }
    // A Latin-1 file cannot hold every character: refused before anything
    // changes, as a "?" in its place would be a different value (a password).
    if (!m_Utf8) {
        for (const QString* t : {&p_Secao, &p_Chave, &p_Valor}) {
            const auto fora = std::find_if(t->begin(), t->end(), [](QChar c) { return c.unicode() > 0xFF; });
            if (fora == t->end())
                continue;
            const qsizetype pos = fora - t->begin();
            // A character above U+FFFF takes two QChars. Both halves are joined so that the
            // message shows it whole: D83D and DE00 are reported as U+1F600.
            const bool par = fora->isHighSurrogate() && pos + 1 < t->size() && (*t)[pos + 1].isLowSurrogate();
            const char32_t ponto = par ? QChar::surrogateToUcs4(*fora, (*t)[pos + 1]) : char32_t(fora->unicode());
            m_Erro = QStringLiteral("O caractere \"%1\" (U+%2) da chave [%3] %4 não pode ser gravado: o arquivo %5 "
                                    "é gravado em Latin-1 e não o comporta. Nada foi gravado.")
                         .arg(t->mid(pos, par ? 2 : 1))
                         .arg(QString::number(uint(ponto), 16).toUpper().rightJustified(4, QLatin1Char('0')))
                         .arg(p_Secao, p_Chave, m_Caminho);
            return false;
        }
    }
    const int i = IndiceChave(p_Secao, p_Chave);
    if (i >= 0) {
        // The key keeps the file's spelling, but blanks around "=" go: setting "Porta = 211" to
        // 588 gives "Porta=588".
        m_Linhas[i].texto = m_Linhas[i].chave + '=' + p_Valor;
        return Salva();
    }
    // Its line ending stays empty, which makes Salva use the file's own.
    Linha nova;
    nova.secao = p_Secao;
    nova.chave = p_Chave;
    nova.texto = p_Chave + '=' + p_Valor;
    int cab = IndiceCabecalho(p_Secao);
    if (cab < 0) {
        // A blank line sets the new section apart, unless the file is empty or already ends with
        // one. It belongs to the section before it.
        if (!m_Linhas.empty() && !m_Linhas.back().texto.trimmed().isEmpty()) {
            Linha branca;
            branca.secao = m_Linhas.back().secao;
            m_Linhas.push_back(branca);
        }
        Linha c;
        c.cabecalho = true;
        c.secao = p_Secao;
        c.texto = '[' + p_Secao + ']';
        m_Linhas.push_back(c);
        m_Linhas.push_back(nova);
        return Salva();
    }
    // After the section's last key (blank lines at its end stay after it).
    int pos = cab + 1;
    // With the header at 4, keys at 5 and 6, a blank at 7 and the next header at 8, pos ends at 7:
    // the new key goes there and the blank moves to 8.
    for (int j = cab + 1; j < int(m_Linhas.size()) && !m_Linhas[j].cabecalho; ++j)
        if (!m_Linhas[j].texto.trimmed().isEmpty())
            pos = j + 1;
    m_Linhas.insert(m_Linhas.begin() + pos, nova);
    return Salva();
}

bool TArquivoIni::GravaInteiro(const QString& p_Secao, const QString& p_Chave, int p_Valor)
{
    return GravaTexto(p_Secao, p_Chave, QString::number(p_Valor));
}

bool TArquivoIni::ApagaChave(const QString& p_Secao, const QString& p_Chave)
{
    const int i = IndiceChave(p_Secao, p_Chave);
    // A key that does not exist counts as deleted, and the file is not rewritten.
    if (i < 0)
        return true;
    m_Linhas.erase(m_Linhas.begin() + i);
    return Salva();
}

bool TArquivoIni::ApagaSecao(const QString& p_Secao)
{
    // An empty name would match the lines above the first header and delete them.
    if (p_Secao.isEmpty())
        return true;
    bool achou = false;
    // Runs backwards so that an erase does not shift the indexes still to be visited. Every block
    // with this name goes, its comments and blank lines included.
    for (int i = int(m_Linhas.size()) - 1; i >= 0; --i) {
        if (Igual(m_Linhas[i].secao, p_Secao)) {
            m_Linhas.erase(m_Linhas.begin() + i);
            achou = true;
        }
    }
    return achou ? Salva() : true;
}

bool TArquivoIni::Salva()
{
    QString texto;
    for (size_t i = 0; i < m_Linhas.size(); ++i) {
        const Linha& l = m_Linhas[i];
        texto += l.texto;
        // The missing final ending belongs to the last position, not to a given line: when a key
        // is added after an unended line, that line gets m_FimLinha and the new one ends the file
        // without any.
        if (!(m_SemFimFinal && i + 1 == m_Linhas.size()))
            texto += l.fim.isEmpty() ? m_FimLinha : l.fim;
    }
    // QSaveFile writes to a temporary file and replaces the real one only in commit, so a failure
    // leaves the old file whole. An error during write also makes commit fail.
    QSaveFile f(m_Caminho);
    if (!f.open(QIODevice::WriteOnly)) {
        m_Erro = QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(m_Caminho, f.errorString());
        return false;
    }
    f.write(m_Utf8 ? (m_MarcaUtf8 ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + texto.toUtf8() : texto.toLatin1());
    if (!f.commit()) {
        m_Erro = QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(m_Caminho, f.errorString());
        return false;
    }
    return true;
}
