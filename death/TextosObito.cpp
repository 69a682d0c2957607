/*
 * Turns a death entry's fields into Portuguese text fragments and leaves the entry as it is. The
 * small helpers feed the larger ones: the gender test picks word endings, and the list of filled
 * benefit numbers decides both whether a retirement is stated and what follows it. An absent
 * doctor, benefit or certificate gives an empty string, so the result can be joined to other text.
 * The registry office and the annotations are loaded by code, while the other functions work on
 * the objects they are given.
 */
#include "death/TextosObito.h"

#include "core/base/Texto.h"
#include "death/DadosObito.h"
#include "death/ObitoCTR.h"

namespace TextosObito {

// Exact match on "F": an empty or other value takes the masculine forms.
bool Feminino(const TObitoCTR& o) { return o.SEXO == QLatin1String("F"); }

QString Genero(const TObitoCTR& o) { return Feminino(o) ? QStringLiteral("a") : QStringLiteral("o"); }

QString Sufixo(const TObitoCTR& o) { return Feminino(o) ? QStringLiteral("a") : QString(); }

QString LocalObito(const TObitoCTR& o, bool p_ComComplemento)
{
    // With an establishment the complement is left out whatever p_ComComplemento says, and the
    // home prefix is not used.
    if (!Apara(o.ESTABELECIMENTO_OBITO).isEmpty())
        return Apara(o.ESTABELECIMENTO_OBITO) + QStringLiteral(", ") + Apara(o.LOCALOBITO) + QStringLiteral(", ") +
               Apara(o.NUMPREDIOOBITO) + QStringLiteral(", ") + Apara(o.BAIRROOBITO);
    QString local = Apara(o.LOCALOBITO);
    // "3" is the home item of the form's place combo.
    if (o.LOCALFALECIMENTO == QLatin1String("3"))
        local = QStringLiteral("em domicílio: ") + local;
    // Skips a blank part together with its comma: street "Rua A", no number, district "Centro"
    // give "Rua A, Centro".
    auto parte = [&local](const QString& p_Valor) {
        if (!Apara(p_Valor).isEmpty())
            local += QStringLiteral(", ") + Apara(p_Valor);
    };
    parte(o.NUMPREDIOOBITO);
    if (p_ComComplemento)
        parte(o.COMPLLOCAL_OBITO);
    parte(o.BAIRROOBITO);
    return local;
}

QString Medicos(const TObitoCTR& o)
{
    auto medico = [](const QString& p_Nome, const QString& p_CRM) {
        return Apara(p_Nome) + (Apara(p_CRM).isEmpty() ? QString() : QStringLiteral(", CRM ") + Apara(p_CRM));
    };
    // A second doctor is ignored when the first is blank.
    if (Apara(o.NOMEMEDICO).isEmpty())
        return QString();
    QString texto = medico(o.NOMEMEDICO, o.CRMMEDICO);
    if (!Apara(o.NOMEMEDICO2).isEmpty())
        texto += QStringLiteral(" e ") + medico(o.NOMEMEDICO2, o.CRMMEDICO2);
    return texto;
}

QStringList NumerosBeneficio(const TObitoCTR& o)
{
    QStringList numeros;
    // Blank slots close up: with the first and third filled, the list has two items.
    for (const QString* n : {&o.NB_INSS, &o.NB_INSS2, &o.NB_INSS3})
        if (!Apara(*n).isEmpty())
            numeros << Apara(*n);
    return numeros;
}

QString FraseBeneficio(const TObitoCTR& o)
{
    const QString& b = o.BENEF_APOSENT;
    // "N" with a number on file still counts as retired; "N" without one falls through to the
    // empty string.
    if (b == QLatin1String("A") || (b == QLatin1String("N") && !NumerosBeneficio(o).isEmpty()))
        return QStringLiteral(" Era aposentad") + Genero(o);
    if (b == QLatin1String("B"))
        return QStringLiteral(" Era beneficiári") + Genero(o);
    if (b == QLatin1String("P"))
        return QStringLiteral(" Era pensionista");
    return QString();
}

QString FraseBeneficioINSS(const TObitoCTR& o)
{
    const QString frase = FraseBeneficio(o);
    const QStringList numeros = NumerosBeneficio(o);
    // Kind "A" without numbers has a sentence in FraseBeneficio but none here. A retired woman
    // with numbers 1 and 2 gives " Era aposentada pelo INSS nº 1, 2".
    if (frase.isEmpty() || numeros.isEmpty())
        return QString();
    return frase + QStringLiteral(" pelo INSS nº ") + numeros.join(QStringLiteral(", "));
}

namespace {

// "CN", "CC", "CO" and "Certidão de ... " by the presented certificate's kind.
QString Sigla(const QString& p_Tipo)
{
    if (p_Tipo == QLatin1String("N"))
        return QStringLiteral("CN");
    if (p_Tipo == QLatin1String("C"))
        return QStringLiteral("CC");
    if (p_Tipo == QLatin1String("O"))
        return QStringLiteral("CO");
    return QString();
}

}  // namespace

QString CertidaoAbreviada(const TObitoCTR& o)
{
    const QString sigla = Sigla(o.TIPOCERTIDAO);
    if (sigla.isEmpty())
        return sigla;
    return sigla + QStringLiteral(" L-") + Apara(o.CERTIDAOLIVRO) + QStringLiteral(" Fls ") + Apara(o.CERTIDAOFOLHA) +
           QStringLiteral(" T ") + Apara(o.CERTIDAOTERMO);
}

QString CertidaoApresentada(const TObitoCTR& o, const TDadosCartorioCertidao& c)
{
    QString texto;
    if (o.TIPOCERTIDAO == QLatin1String("N"))
        texto = QStringLiteral("Certidão de Nascimento ");
    else if (o.TIPOCERTIDAO == QLatin1String("C"))
        texto = QStringLiteral("Certidão de Casamento ");
    else if (o.TIPOCERTIDAO == QLatin1String("O"))
        texto = QStringLiteral("Certidão de Óbito ");
    else
        return texto;
    // Same test as in CartorioCertidao, so the blank object returned there for no code is not read
    // here.
    if (o.CODCARTORIO > 0)
        texto += QStringLiteral(" do ") + c.NomeCartorio + QStringLiteral(" - ") + c.CidadeCartorio + QLatin1Char('/') +
                 c.UFCartorio;
    return texto + QStringLiteral(", Livro ") + o.CERTIDAOLIVRO + QStringLiteral(", Fls. ") + o.CERTIDAOFOLHA +
           QStringLiteral(", Termo ") + o.CERTIDAOTERMO;
}

// The caller owns the result. Without an office code it is a blank object, not null, so it can be
// passed on by reference.
std::unique_ptr<TDadosCartorioCertidao> CartorioCertidao(const TObitoCTR& o)
{
    return o.CODCARTORIO > 0 ? TDadosCartorioCertidao::CarregaDadosCartorioCertidao(o.CODCARTORIO)
                             : std::make_unique<TDadosCartorioCertidao>();
}

TDocumentosCadastro DocumentosCadastro(const TObitoCTR& o, const TDadosAdicionaisObito& a)
{
    TDocumentosCadastro d = DocumentosCadastroDaEntrada(o);
    d.CidadeTitulo = a.CidadeEleitor;
    d.UFTitulo = a.UFEleitor;
    d.UFCNH = Apara(o.CNH_UF);
    // State "SP" gives "DETRAN/SP"; without a state the issuer stays as
    // DocumentosCadastroDaEntrada left it.
    if (!d.UFCNH.isEmpty())
        d.OrgaoCNH = QStringLiteral("DETRAN/") + d.UFCNH;
    d.AvisoSoPorTituloOuSangue = true;
    d.DocumentoVazioNoCRC = true;
    return d;
}

QString TextoAverbacoes(int p_CodObito)
{
    TListaAverbacoes lista;
    // The values are positional and must follow the field order of TDadosAverbacao; the loaded
    // order is kept.
    for (const auto& a : CarregaAverbacoesObito(p_CodObito))
        lista.push_back(std::make_unique<TDadosAverbacao>(
            TDadosAverbacao{a->DataAverbacao(), a->Imprime_Na_Certidao(), a->NumAverbaObito(), a->Averbacao()}));
    return MontaTextoAverbacoes(lista);
}

}  // namespace TextosObito
