/*
 * Turns one party's row, and the names loaded beside it, into the wording that marriage documents
 * print. Small accessors fetch a column or a name, and the free functions join them into phrases
 * on the presented certificate, a parent's death and the party's qualification. Missing data
 * shortens a phrase instead of raising an error, because an absent value reads as empty text or
 * zero and is tested before use. No text is cached, so a change in the row shows at the next call.
 */
#include "marriage/documentos/ParteDocumento.h"

#include "core/base/Texto.h"
#include "documents/redacao/NomesFrases.h"

namespace {

// "#000" and "000": at least three digits, no separator.
QString TresDigitos(int p_Numero)
{
    // rightJustified pads but does not cut: 7 gives "007" and 1234 stays "1234".
    return QString::number(p_Numero).rightJustified(3, QLatin1Char('0'));
}

QString CertidaoApresentada(const TParteDocumento& p, const QString& p_Contraente)
{
    // A null or non-numeric office code reads as 0, so it also counts as no certificate presented.
    if (p.Inteiro("CODCARTORIO") <= 0)
        return QString();
    // Only an exact "B" makes it a marriage certificate; an empty letter or another one gives
    // "Nascimento".
    const QString letra = p.Aparado("LETRALIVRO");
    // The leading blank lets the caller append the phrase straight to a sentence. With letter A,
    // book 12 and leaf 7 the middle part reads ", do livro A - 012, fls 007 do ".
    return QLatin1Char(' ') + p_Contraente + QStringLiteral(" contraente sua Certidão de ") +
           (letra == QLatin1String("B") ? QStringLiteral("Casamento") : QStringLiteral("Nascimento")) +
           QStringLiteral(" Nº ") + FormataNumeroLivro(p.Inteiro("ORDEMNASCIMENTO"), QStringLiteral("#,###,###")) +
           QStringLiteral(", do livro ") + letra + QStringLiteral(" - ") + TresDigitos(p.Inteiro("LIVRONASCIMENTO")) +
           QStringLiteral(", fls ") + TresDigitos(p.Inteiro("FOLHANASCNOIV")) + QStringLiteral(" do ") +
           p.NomeCartorioCertidao() + QStringLiteral(" de ") + FormataNomeProprio(p.CidadeCartorioCertidao()) +
           QLatin1Char('/') + p.UFCartorioCertidao();
}

QString Falecimento(const TParteDocumento& p, const char* p_Flag, const char* p_Data, const QString& p_Palavra)
{
    // The flag must be a capital "S"; a date of death alone, without the flag, prints nothing.
    if (p.Aparado(p_Flag) != QLatin1String("S"))
        return QString();
    const QString data = TextoDataDocumento(p.Data(p_Data));
    return QStringLiteral(" (") + p_Palavra + (data.isEmpty() ? QString() : QStringLiteral(" em ") + data) +
           QLatin1Char(')');
}

}  // namespace

// Row and names are held by reference, so both must outlive this object. The flag must agree with
// them: Palavra() follows the flag, while NomeRegistrado() follows the row's own Diferencas().
TParteDocumento::TParteDocumento(const TParteCasamentoCTR& p_Parte, const TDadosAdicionaisParte& p_Nomes, bool p_Noiva)
    : m_Parte(p_Parte)
    , m_Nomes(p_Nomes)
    , m_Noiva(p_Noiva)
{
}

QString TParteDocumento::Palavra() const { return m_Noiva ? QStringLiteral("NOIVA") : QStringLiteral("NOIVO"); }

QString TParteDocumento::Texto(const char* p_Coluna) const
{
    return m_Parte.Valor(QString::fromLatin1(p_Coluna)).toString();
}

QString TParteDocumento::Aparado(const char* p_Coluna) const { return Apara(Texto(p_Coluna)); }

// A value that cannot convert gives a default-constructed TDateTime, not an error.
TDateTime TParteDocumento::Data(const char* p_Coluna) const
{
    return m_Parte.Valor(QString::fromLatin1(p_Coluna)).value<TDateTime>();
}

int TParteDocumento::Inteiro(const char* p_Coluna) const
{
    return m_Parte.Valor(QString::fromLatin1(p_Coluna)).toInt();
}

// Works only for names ending in the party's word: "UFNASC" gives UFNASCNOIVA for the bride.
QString TParteDocumento::Nome(const char* p_Raiz) const { return m_Nomes.Valor(QString::fromLatin1(p_Raiz) + Palavra()); }

QString TParteDocumento::NomeRegistrado() const { return Apara(m_Parte.Valor(m_Parte.Diferencas().Nome).toString()); }

QString TParteDocumento::NovoNome() const { return Apara(m_Parte.Valor(m_Parte.Diferencas().NovoNome).toString()); }

QString TParteDocumento::EstadoCivil() const { return m_Parte.Valor(m_Parte.Diferencas().EstadoCivil).toString(); }

// An empty SEXO falls back on the role: "a" for the bride, "o" for the groom.
QString TParteDocumento::LetraGenero() const
{
    const QString sexo = Aparado("SEXO");
    if (m_Noiva)
        return sexo == QLatin1String("M") ? QStringLiteral("o") : QStringLiteral("a");
    return sexo == QLatin1String("F") ? QStringLiteral("a") : QStringLiteral("o");
}

// The voter keys differ by a final "A", not by NOIVO or NOIVA, so Nome() cannot build them.
QString TParteDocumento::CidadeEleitor() const
{
    return m_Nomes.Valor(m_Noiva ? QStringLiteral("CIDADEELEITORA") : QStringLiteral("CIDADEELEITOR"));
}

QString TParteDocumento::UFEleitor() const
{
    return m_Nomes.Valor(m_Noiva ? QStringLiteral("UFELEITORA") : QStringLiteral("UFELEITOR"));
}

// The key carries no party word; which party's office it yields depends on the names object given
// to the constructor.
QString TParteDocumento::NomeCartorioCertidao() const { return m_Nomes.Valor(QStringLiteral("NOMECARTORIO")); }

QString TParteDocumento::CidadeCartorioCertidao() const { return m_Nomes.Valor(QStringLiteral("CIDADECARTCERTIDAO")); }

QString TParteDocumento::UFCartorioCertidao() const { return m_Nomes.Valor(QStringLiteral("UFCARTCERTIDAO")); }

TDocumentosCadastro TParteDocumento::Documentos() const
{
    TDocumentosCadastro d;
    d.CNH = Texto("CNH");
    d.UFCNH = Aparado("CNH_UF");
    d.CNH_EXPEDICAO = Data("CNH_EXPEDICAO");
    d.CNH_VALIDADE = Data("CNH_VALIDADE");
    d.RG_NUMERO = Texto("RG_NUMERO");
    d.RG_SIGLAORGAO = Texto("RG_SIGLAORGAO");
    d.RG_UF = Texto("RG_UF");
    d.RG_EXPEDICAO = Data("RG_EXPEDICAO");
    d.PIS_PASEP = Texto("PIS_PASEP");
    d.PIS_NIT_EXPEDICAO = Data("PIS_NIT_EXPEDICAO");
    d.PASSAPORTE = Texto("PASSAPORTE");
    d.PASSAPORTE_EXPEDICAO = Data("PASSAPORTE_EXPEDICAO");
    d.PASSAPORTE_VALIDADE = Data("PASSAPORTE_VALIDADE");
    d.CARTAO_SUS = Texto("CARTAO_SUS");
    d.TITULOELEITORAL = Texto("TITULOELEITORAL");
    d.TITULOELEIT_ZONA = Texto("TITULOELEIT_ZONA");
    d.TITULOELEIT_SECAO = Texto("TITULOELEIT_SECAO");
    d.CidadeTitulo = CidadeEleitor();
    d.UFTitulo = UFEleitor();
    d.GRUPO_SANG = Texto("GRUPO_SANG");
    // Needs UFCNH filled above: "MG" gives "DETRAN/MG", empty gives plain "DETRAN". It is set even
    // when the party has no licence.
    d.OrgaoCNH = d.UFCNH.isEmpty() ? QStringLiteral("DETRAN") : QStringLiteral("DETRAN/") + d.UFCNH;
    d.NaoConstaPassaporte = QStringLiteral("Não consta");
    return d;
}

int ContaDocumentosContraente(const TParteDocumento& p_Parte)
{
    return ContaDocumentosCadastro(p_Parte.Documentos());
}

QString DescricaoCertidaoNoivo(const TParteDocumento& p_Noivo)
{
    return CertidaoApresentada(p_Noivo, QStringLiteral("Do"));
}

QString DescricaoCertidaoNoiva(const TParteDocumento& p_Noiva)
{
    return CertidaoApresentada(p_Noiva, QStringLiteral("Da"));
}

QString FalecimentoPai(const TParteDocumento& p)
{
    return Falecimento(p, "PAIFALECIDO", "DATAOBITOPAI", QStringLiteral("falecido"));
}

QString FalecimentoMae(const TParteDocumento& p)
{
    return Falecimento(p, "MAEFALECIDA", "DATAOBITOMAE", QStringLiteral("falecida"));
}

// Each part brings its own leading comma, so a missing one leaves no stray punctuation. The gender
// letter completes "nascid" and "filh".
QString QualificacaoContraente(const TParteDocumento& p)
{
    const QString l = p.LetraGenero();
    QString t = p.NomeRegistrado();
    const QString nascimento = TextoDataDocumento(p.Data("DATANASC"));
    if (!nascimento.isEmpty())
        t += QStringLiteral(", nascid") + l + QStringLiteral(" aos ") + nascimento;
    const QString cidade = p.Nome("CIDADENASC");
    if (!cidade.isEmpty())
        t += QStringLiteral(", natural de ") + cidade + QLatin1Char('/') + p.Nome("UFNASC");
    const QString nacionalidade = p.Nome("NACIONALIDADE");
    if (!nacionalidade.isEmpty())
        t += QStringLiteral(", nacionalidade ") + nacionalidade;
    const QString pai = p.Aparado("NOMEPAI"), mae = p.Aparado("NOMEMAE");
    if (!pai.isEmpty())
        t += QStringLiteral(", filh") + l + QStringLiteral(" de ") + pai +
             FalecimentoPai(p);
    // The mother's wording depends on the father's: with both, ", filho de José e de Ana"; with
    // the mother alone, ", filho de Ana".
    if (!mae.isEmpty())
        t += (pai.isEmpty() ? QStringLiteral(", filh") + l + QStringLiteral(" de ") : QStringLiteral(" e de ")) + mae +
             FalecimentoMae(p);
    return t;
}
