/*
 * Turns a stored Windows path into a local one by splitting the path and each mapping's prefix
 * into a kind and parts, then taking the mapping that matches the most leading parts. CaminhoLocal
 * reads the mappings from the settings file on every call and passes them to MapeiaCaminhoLocal,
 * which receives its list as an argument. Each refusal there is an ECaminhoLocal carrying the text
 * for the user.
 */
#include "core/state/CaminhoLocal.h"

#include "core/system/CredenciaisBanco.h"
#include "core/system/ArquivoIni.h"
#include "core/system/ArquivosPastas.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Relativo also takes in an empty text and a drive with no separator after it, such as "S:docs".
enum class TTipoCaminho { Compartilhamento, Unidade, Linux, Relativo };

bool Separador(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

// The kind of a path and its parts: for a share the server and the share
// come first, for a drive the drive ("S:"); empty parts are dropped.
struct TPartes {
    TTipoCaminho tipo = TTipoCaminho::Relativo;
    QStringList partes;
};

TPartes Decompoe(const QString& p_Caminho)
{
    static const QRegularExpression separadores(QStringLiteral("[\\\\/]+"));
    TPartes r;
    const QString t = p_Caminho.trimmed();
    // The share test comes first because "//server/share" also begins with "/" and would otherwise
    // pass for a Linux path.
    if (t.size() > 1 && Separador(t[0]) && Separador(t[1]))
        r.tipo = TTipoCaminho::Compartilhamento;
    else if (!UnidadeDoCaminho(t).isEmpty() && (t.size() == 2 || Separador(t[2])))
        r.tipo = TTipoCaminho::Unidade;
    else if (t.startsWith(QLatin1Char('/')))
        r.tipo = TTipoCaminho::Linux;
    // Runs of separators count as one: "s:\MODELOS\\a.doc" ends as "S:", "MODELOS", "a.doc".
    r.partes = t.split(separadores, Qt::SkipEmptyParts);
    if (r.tipo == TTipoCaminho::Unidade)
        r.partes[0] = r.partes[0].toUpper();
    return r;
}

QString NomePrefixo(const TPartes& p)
{
    if (p.tipo == TTipoCaminho::Unidade)
        return p.partes.value(0);
    return QStringLiteral("\\\\") + p.partes.mid(0, 2).join(QLatin1Char('\\'));
}

// Compares whole parts, so the prefix "\\srv\DUX" does not match "\\srv\DUXOR".
bool Comeca(const QStringList& p_Partes, const QStringList& p_Prefixo)
{
    if (p_Prefixo.size() > p_Partes.size())
        return false;
    for (qsizetype i = 0; i < p_Prefixo.size(); ++i)
        if (p_Partes[i].compare(p_Prefixo[i], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

}  // namespace

// Each key of the section is a prefix and its value the local folder; neither is checked until
// MapeiaCaminhoLocal uses it.
QList<TMapeamentoPasta> MapeamentosPastas()
{
    const TArquivoIni ini(CredenciaisBanco::Caminho());
    QList<TMapeamentoPasta> lista;
    for (const QString& prefixo : ini.Chaves(SECAO_PASTAS_REDE))
        lista.append({prefixo, ini.LeTexto(SECAO_PASTAS_REDE, prefixo)});
    return lista;
}

QString MapeiaCaminhoLocal(const QString& p_Caminho, const QList<TMapeamentoPasta>& p_Mapeamentos)
{
    const TPartes caminho = Decompoe(p_Caminho);
    // "/" alone has no parts but is a complete Linux path, so it is not refused as empty.
    if (caminho.partes.isEmpty() && caminho.tipo != TTipoCaminho::Linux)
        throw ECaminhoLocal(QStringLiteral("Caminho não informado."));
    // Tested before the switch so that Linux paths are covered too; a ".." could climb out of the
    // mapped folder.
    if (caminho.partes.contains(QStringLiteral("..")))
        throw ECaminhoLocal(QStringLiteral("O caminho não pode conter \"..\": %1").arg(p_Caminho));
    switch (caminho.tipo) {
    case TTipoCaminho::Linux: return p_Caminho.trimmed();
    case TTipoCaminho::Relativo:
        throw ECaminhoLocal(QStringLiteral("O caminho deve começar por uma pasta de rede, uma unidade ou \"/\": %1")
                                .arg(p_Caminho));
    default: break;
    }
    if (caminho.tipo == TTipoCaminho::Compartilhamento && caminho.partes.size() < 2)
        throw ECaminhoLocal(QStringLiteral("Pasta de rede incompleta: %1").arg(p_Caminho));

    // Longest prefix so far and its number of parts. With "\\srv\A" and "\\srv\A\B" mapped,
    // "\\srv\A\B\c.txt" takes the second, with tamanho 3. Between prefixes of equal length the
    // first one listed stays.
    const TMapeamentoPasta* escolhido = nullptr;
    qsizetype tamanho = 0;
    for (const TMapeamentoPasta& m : p_Mapeamentos) {
        const TPartes prefixo = Decompoe(m.prefixo);
        const qsizetype minimo = prefixo.tipo == TTipoCaminho::Compartilhamento ? 2 : 1;
        if (prefixo.tipo != caminho.tipo || prefixo.partes.size() < minimo || prefixo.partes.size() <= tamanho)
            continue;
        if (Comeca(caminho.partes, prefixo.partes)) {
            escolhido = &m;
            tamanho = prefixo.partes.size();
        }
    }
    if (!escolhido)
        throw ECaminhoLocal(QStringLiteral("A pasta %1 não está mapeada nesta estação.\r\n"
                                           "Informe a pasta local dela em [%2] de DUXOR_BANCO.INI.")
                                .arg(NomePrefixo(caminho), SECAO_PASTAS_REDE));
    // Only the chosen mapping's folder is checked, so a bad line for another share does not block
    // this path.
    const QString pasta = escolhido->pasta.trimmed();
    if (!pasta.startsWith(QLatin1Char('/')) || Decompoe(pasta).partes.contains(QStringLiteral("..")))
        throw ECaminhoLocal(QStringLiteral("A pasta local de %1 em [%2] de DUXOR_BANCO.INI não é válida: %3")
                                .arg(escolhido->prefixo.trimmed(), SECAO_PASTAS_REDE, pasta));

    // Final slashes go so that the join below adds exactly one; the root "/" is kept and gets no
    // second slash.
    QString local = pasta;
    while (local.size() > 1 && local.endsWith(QLatin1Char('/')))
        local.chop(1);
    // With "\\srv\DUXOR" on "/mnt/duxor", the path "\\srv\DUXOR\Docs\a.pdf" leaves "Docs" and
    // "a.pdf", giving "/mnt/duxor/Docs/a.pdf".
    const QStringList resto = caminho.partes.mid(tamanho);
    if (!resto.isEmpty())
        local += (local == QLatin1String("/") ? QString() : QStringLiteral("/")) + resto.join(QLatin1Char('/'));
    // Splitting dropped a final separator, so it is put back for folder paths. The text cannot be
    // empty here, which back() requires: an empty path was refused at the start.
    const QString original = p_Caminho.trimmed();
    if (Separador(original.back()))
        local = ComSeparadorFinal(local);
    return local;
}

QString CaminhoLocal(const QString& p_Caminho)
{
    return MapeiaCaminhoLocal(p_Caminho, MapeamentosPastas());
}
