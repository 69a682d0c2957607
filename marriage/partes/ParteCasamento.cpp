/*
 * Holds the rules shared by both parties of a marriage: defaults for a new record, cleaning and
 * validation before a write, null lists, and copying form sections into columns. Columns are
 * reached by name; names that vary by table come from Diferencas(), the others are literals that
 * both tables must have. Sections are copied first without checks, then PodeGravar runs
 * ValidaDados, which also rewrites values, and after it DefineListasNulos. DefineGeneratorFinal
 * settles the key that PreencheNovoRegistro only previewed. The ACERVO flag, when "S", relaxes the
 * required address data and fills in missing cities.
 */
#include "marriage/partes/ParteCasamento.h"

#include "core/base/ChaveFonetica.h"
#include "core/base/Texto.h"
#include "entries/comum/ConsultaRegistro.h"
#include "core/data/ListasNulos.h"
#include "core/state/Cartorio.h"
#include "core/system/Mensagem.h"
#include "documents/redacao/NomesFrases.h"
#include "shell/empresa/InfoEmpresa.h"
#include "shell/validadores/ValidacaoDocumentos.h"


namespace {

// The text columns a save trims (the civil-status codes are not among them).
const QStringList& ColunasAparadas()
{
    // The party's own names are missing here because their columns differ by table; ValidaDados
    // trims them in its second loop.
    static const QStringList colunas = {
        QStringLiteral("PROFISSAO"), QStringLiteral("ENDERECO"), QStringLiteral("NUMEROPREDIO"),
        QStringLiteral("BAIRRO"), QStringLiteral("CEP"), QStringLiteral("COMPLEMENTO"), QStringLiteral("DOCIDENT"),
        QStringLiteral("RG_NUMERO"), QStringLiteral("RG_ORGAOEMISSOR"), QStringLiteral("RG_SIGLAORGAO"),
        QStringLiteral("RG_UF"), QStringLiteral("CPF"), QStringLiteral("NOMEPAI"), QStringLiteral("DI_PAI"),
        QStringLiteral("NOMEMAE"), QStringLiteral("DI_MAE"), QStringLiteral("CNRC_CI"),
        QStringLiteral("PROFISSAOPAI"), QStringLiteral("ENDERECOPAI"), QStringLiteral("NUMEROPREDIOPAI"),
        QStringLiteral("BAIRROPAI"), QStringLiteral("PROFISSAOMAE"), QStringLiteral("ENDERECOMAE"),
        QStringLiteral("NUMEROPREDIOMAE"), QStringLiteral("BAIRROMAE"), QStringLiteral("LETRALIVRO"),
        QStringLiteral("SEXO"), QStringLiteral("PIS_PASEP"), QStringLiteral("PASSAPORTE"),
        QStringLiteral("CARTAO_SUS"), QStringLiteral("TITULOELEITORAL"), QStringLiteral("TITULOELEIT_ZONA"),
        QStringLiteral("TITULOELEIT_SECAO"), QStringLiteral("GRUPO_SANG"), QStringLiteral("EMAIL"),
        QStringLiteral("CNH"), QStringLiteral("CNH_UF")};
    return colunas;
}

// Columns written as NULL when empty, whatever the table.
const QStringList& ColunasNulasComuns()
{
    // Columns whose names vary by table, such as the parents' cities, are added in
    // DefineListasNulos. A column listed here must not also be put on the required list there.
    static const QStringList colunas = {
        QStringLiteral("CEP"), QStringLiteral("COMPLEMENTO"), QStringLiteral("DOCIDENT"), QStringLiteral("CPF"),
        QStringLiteral("NOMEPAI"), QStringLiteral("DATANASCPAI"), QStringLiteral("DATAOBITOPAI"),
        QStringLiteral("PAIFALECIDO"), QStringLiteral("DI_PAI"), QStringLiteral("PROFISSAOPAI"),
        QStringLiteral("ESTADOCIVILPAI"), QStringLiteral("ENDERECOPAI"), QStringLiteral("NUMEROPREDIOPAI"),
        QStringLiteral("BAIRROPAI"), QStringLiteral("NOMEMAE"), QStringLiteral("DATANASCMAE"),
        QStringLiteral("DATAOBITOMAE"), QStringLiteral("MAEFALECIDA"), QStringLiteral("DI_MAE"),
        QStringLiteral("PROFISSAOMAE"), QStringLiteral("ESTADOCIVILMAE"), QStringLiteral("ENDERECOMAE"),
        QStringLiteral("NUMEROPREDIOMAE"), QStringLiteral("BAIRROMAE"), QStringLiteral("PROCURADOR"),
        QStringLiteral("TUTOR"), QStringLiteral("AROGO"), QStringLiteral("ULTIMOCONJUGE"),
        QStringLiteral("CONSENTIMENTOPAI"), QStringLiteral("CONSENTIMENTOMAE"), QStringLiteral("LIVRONASCIMENTO"),
        QStringLiteral("FOLHANASCNOIV"), QStringLiteral("ORDEMNASCIMENTO"), QStringLiteral("LETRALIVRO"),
        QStringLiteral("FVLIVRONASC"), QStringLiteral("DATAREGISTRO"), QStringLiteral("CODCARTORIO"),
        QStringLiteral("DATA_CASAMENTO_CRC"), QStringLiteral("CNRC_CI"), QStringLiteral("CODCIDADE_6"),
        QStringLiteral("CODNACAO"), QStringLiteral("CODNACAO_1"), QStringLiteral("CODNACAO_2"),
        QStringLiteral("SEXO"), QStringLiteral("RG_EXPEDICAO"), QStringLiteral("PIS_PASEP"),
        QStringLiteral("PIS_NIT_EXPEDICAO"), QStringLiteral("PASSAPORTE"), QStringLiteral("PASSAPORTE_EXPEDICAO"),
        QStringLiteral("PASSAPORTE_VALIDADE"), QStringLiteral("CARTAO_SUS"), QStringLiteral("TITULOELEITORAL"),
        QStringLiteral("TITULOELEIT_ZONA"), QStringLiteral("TITULOELEIT_SECAO"), QStringLiteral("CODCIDADE_TITULO"),
        QStringLiteral("GRUPO_SANG"), QStringLiteral("EMAIL"), QStringLiteral("CNH"), QStringLiteral("CNH_UF"),
        QStringLiteral("CNH_EXPEDICAO"), QStringLiteral("CNH_VALIDADE")};
    return colunas;
}

// The five columns whose null rule depends on the record: nullable when ACERVO is "S", required
// otherwise.
const QStringList& ColunasEnderecoProfissao()
{
    static const QStringList colunas = {QStringLiteral("ENDERECO"), QStringLiteral("NUMEROPREDIO"),
                                        QStringLiteral("BAIRRO"), QStringLiteral("PROFISSAO"),
                                        QStringLiteral("DATANASC")};
    return colunas;
}

}  // namespace

// The list is taken by value and moved, so a temporary passed by a derived constructor is not
// copied again.
TDadosAdicionaisParte::TDadosAdicionaisParte(QStringList p_Nomes)
    : m_Nomes(std::move(p_Nomes))
{
}

// Relies on the virtual Diferencas(), so it must be called on a complete object and not from a
// base constructor.
void TParteCasamentoCTR::PreencheNovoRegistro()
{
    const TDiferencasParte& d = Diferencas();
    // Shows a likely key without drawing one: if the generator answers 41, the form shows 42.
    // Another station may be shown the same number, which is why it is remembered and replaced
    // later.
    m_ChavePrevia = int(RetornaGenerator(*this, 0)) + 1;
    DefineValor(d.Chave, m_ChavePrevia);
    DefineTexto(d.EstadoCivil, QStringLiteral("S"));
    DefineTexto(QStringLiteral("CONSENTIMENTOPAI"), QStringLiteral("N"));
    DefineTexto(QStringLiteral("CONSENTIMENTOMAE"), QStringLiteral("N"));
    // Sex and blood group defaults come from the table's differences, so neither party needs code
    // of its own.
    DefineTexto(QStringLiteral("SEXO"), d.Sexo);
    ACERVO = QStringLiteral("N");
    // Without a configured nationality the column keeps its current value instead of being given a
    // code of 0.
    if (TCartorio::CodNacao > 0)
        DefineValor(QStringLiteral("CODNACAO"), TCartorio::CodNacao);
    // Must come after CODNACAO has been set, because both parents start with the party's
    // nationality.
    DefineValor(QStringLiteral("CODNACAO_1"), Valor(QStringLiteral("CODNACAO")));
    DefineValor(QStringLiteral("CODNACAO_2"), Valor(QStringLiteral("CODNACAO")));
    DefineTexto(QStringLiteral("PAIFALECIDO"), QStringLiteral("N"));
    DefineTexto(QStringLiteral("MAEFALECIDA"), QStringLiteral("N"));
    DefineTexto(QStringLiteral("GRUPO_SANG"), d.GrupoSanguineo);
}

// The order matters: validation rewrites columns and can refuse the write, and the null lists are
// prepared only for a record that passed.
bool TParteCasamentoCTR::PodeGravar(const QString& p_Operacao)
{
    // A deletion must stay possible even for a record whose data would no longer pass validation.
    if (p_Operacao == OP_EXCLUIR)
        return true;
    if (!ValidaDados())
        return false;
    DefineListasNulos();
    return true;
}

// Draws the real key at the last moment, so that abandoned new records use up no numbers.
void TParteCasamentoCTR::DefineGeneratorFinal()
{
    // A key of 0 or one still equal to the preview is replaced. With a preview of 42, a key of 42
    // gets a fresh number, while a key changed to 100 is kept.
    if (Chave() <= 0 || Chave() == m_ChavePrevia)
        DefineValor(Diferencas().Chave, int(RetornaGenerator(*this, 1)));
    // Forgetting the preview keeps a later call from mistaking the settled key for a preview and
    // drawing a second number.
    m_ChavePrevia = 0;
}

// Fills the caller's strings by reference. The ones without a value are cleared so that no text
// from an earlier query remains in them.
void TParteCasamentoCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                               QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                               QString& p_FiltroInativo)
{
    const TDiferencasParte& d = Diferencas();
    p_Select = d.SelectConsulta;
    p_From = d.FromConsulta;
    p_WhereFixo.clear();
    p_WhereFiltro = d.FiltroConsulta;
    p_Order = d.OrdemConsulta;
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

// Counts the missing parts among five: letter, book, page, term and registry office. Letter "A",
// book 12, page 30, office 5 and term 0 give one missing part, so the result is false.
bool TParteCasamentoCTR::ValidaDadosCertidao(bool p_MostraMensagem) const
{
    int vazios = 0;
    if (Texto(QStringLiteral("LETRALIVRO")).isEmpty())
        ++vazios;
    // A null or non-numeric value also converts to 0 and thus counts as missing.
    for (const char* c : {"LIVRONASCIMENTO", "FOLHANASCNOIV", "ORDEMNASCIMENTO", "CODCARTORIO"})
        if (Valor(QLatin1String(c)).toInt() == 0)
            ++vazios;
    // None missing is a complete certificate and five missing means that none was presented; both
    // are accepted. If a part is added to the count, the 5 must change with it.
    if (vazios == 0 || vazios == 5)
        return true;
    // The flag silences only the message; the result is the same either way.
    if (p_MostraMensagem)
        ExibeMensagem(0,
                      QStringLiteral("Dados da Certidão apresentada ") + Diferencas().PelaParte +
                          QStringLiteral(" estão incompletos, por favor verifique."),
                      MSG_AVISO);
    return false;
}

// Checks and cleans in one pass and stops at the first failure. Changes made up to that point stay
// in the record even when the result is false.
bool TParteCasamentoCTR::ValidaDados()
{
    const TDiferencasParte& d = Diferencas();
    // Trimming comes first because the tests below rely on isEmpty(): a CPF of blanks has to count
    // as no CPF.
    for (const QString& c : ColunasAparadas())
        DefineTexto(c, Apara(Texto(c)));
    // Names also lose repeated inner spaces, so that "ANA  LIMA" and "ANA LIMA" are stored alike.
    for (const QString& c : {d.Nome, d.NovoNome, QStringLiteral("NOMEPAI"), QStringLiteral("NOMEMAE")})
        DefineTexto(c, RemoveEspacosDuplos(Apara(Texto(c))));
    // Computed after the cleaning, so that the search keys belong to the names as they will be
    // saved.
    DefineTexto(d.NomeFonetico, ChaveFonetica(Texto(d.Nome)));
    DefineTexto(d.NovoNomeFonetico, ChaveFonetica(Texto(d.NovoNome)));

    // Pairs each name column with the label handed to the character check, which identifies the
    // name concerned.
    const std::pair<QString, QString> nomes[] = {
        {d.Nome, QStringLiteral("nome ") + d.DaParteMinusculo},
        {d.NovoNome, QStringLiteral("novo nome ") + d.DaParteMinusculo},
        {QStringLiteral("NOMEPAI"), QStringLiteral("nome do pai ") + d.DaParteMinusculo},
        {QStringLiteral("NOMEMAE"), QStringLiteral("nome da mãe ") + d.DaParteMinusculo},
    };
    // An empty name passes here. The party's own name is made required by the null lists, while
    // the new name and the parents' names may be missing.
    for (const auto& [coluna, rotulo] : nomes)
        if (!Texto(coluna).isEmpty() && !ValidaCaracteresNome(Texto(coluna), true, rotulo))
            return false;

    const QString letra = Texto(QStringLiteral("LETRALIVRO"));
    // The comparison is case-sensitive, so a lower-case "a" is refused.
    if (!letra.isEmpty() && letra != QLatin1String("A") && letra != QLatin1String("B") &&
        letra != QLatin1String("E")) {
        ExibeMensagem(0,
                      QStringLiteral("Letra do Livro da Certidão apresentada ") + d.PelaParte +
                          QStringLiteral(" é inválida."),
                      MSG_INFORMACAO);
        return false;
    }
    // Only a warning: the process asks its own release for an incomplete certificate.
    ValidaDadosCertidao(true);

    // Both of the party's cities stay required even for these records, so a missing one is given
    // the company's city; a city already chosen is kept.
    if (ACERVO == QLatin1String("S")) {
        for (const QString& c : {d.CidadeResidencia, d.CidadeNascimento})
            if (Valor(c).toInt() == 0)
                DefineValor(c, TInfoEmpresa::CodCidade);
    }
    if (!Texto(QStringLiteral("CPF")).isEmpty() && !ValidaCPF(Texto(QStringLiteral("CPF")), true))
        return false;
    // Called even with an empty RG number, unlike the CPF check above, so ValidaRG itself decides
    // whether an empty RG is acceptable.
    if (!ValidaRG(Texto(QStringLiteral("RG_NUMERO")), Texto(QStringLiteral("RG_SIGLAORGAO")),
                  Texto(QStringLiteral("RG_UF")), true, false)) {
        ExibeMensagem(0,
                      QStringLiteral("Número do RG ") + d.DaParte +
                          QStringLiteral(" é inválido ou incompleto, por favor verifique."),
                      MSG_AVISO);
        return false;
    }
    // Drops the single-text document now that the separate RG fields have been accepted; being on
    // the null list, the column is then written as NULL.
    DefineTexto(QStringLiteral("DOCIDENT"), QString());
    if (!Texto(QStringLiteral("TITULOELEITORAL")).isEmpty()) {
        if (!ValidaTituloEleitor(Texto(QStringLiteral("TITULOELEITORAL")), true))
            return false;
    } else {
        // Zone, section and city mean nothing without the voter number, so leftovers from a number
        // that was removed are cleared.
        DefineTexto(QStringLiteral("TITULOELEIT_ZONA"), QString());
        DefineTexto(QStringLiteral("TITULOELEIT_SECAO"), QString());
        DefineValor(QStringLiteral("CODCIDADE_TITULO"), 0);
    }
    if (!Texto(QStringLiteral("CNH")).isEmpty()) {
        if (!ValidaCNH(Texto(QStringLiteral("CNH")), true))
            return false;
    } else {
        // A default TDateTime stands for no date; together with the null list this stores NULL
        // instead of dates for a licence that was not given.
        DefineValor(QStringLiteral("CNH_EXPEDICAO"), QVariant::fromValue(TDateTime()));
        DefineValor(QStringLiteral("CNH_VALIDADE"), QVariant::fromValue(TDateTime()));
    }
    if (!Texto(QStringLiteral("PIS_PASEP")).isEmpty() && !ValidaPIS(Texto(QStringLiteral("PIS_PASEP")), true))
        return false;
    return true;
}

// Sorts the columns into nullable and required ones, then hands both lists to the free function of
// the same name. The leading :: is needed there, as the member would otherwise hide it.
void TParteCasamentoCTR::DefineListasNulos()
{
    const TDiferencasParte& d = Diferencas();
    // Anything other than "S", including an empty flag, gets the strict rules.
    const bool acervo = ACERVO == QLatin1String("S");
    // The city columns are taken from the differences because their numbers vary by table.
    QStringList naoNulos = {d.Chave, d.Nome, d.EstadoCivil, d.CidadeResidencia, d.CidadeNascimento};
    QStringList nulos = {d.NovoNome, d.NomeFonetico, d.NovoNomeFonetico};
    nulos << ColunasNulasComuns();
    // The parents' cities: every city column of the table but the party's own two.
    for (const QString& c : {d.CidadeResidenciaPai, d.CidadeNascimentoPai, d.CidadeResidenciaMae,
                             d.CidadeNascimentoMae})
        nulos << c;
    (acervo ? nulos : naoNulos) << ColunasEnderecoProfissao();
    ::DefineListasNulos(*this, nulos, naoNulos);
}

// Copies the person section as it is, without trimming or checking; ValidaDados does that later.
bool TParteCasamentoCTR::Dados_DaPessoa_Para_Classe(const TDadosPessoaParte& p)
{
    const TDiferencasParte& d = Diferencas();
    // The lambda captures by reference, so it may be used only while this call is running. The
    // result of SecaoParaClasse is passed on to the caller.
    return SecaoParaClasse([&] {
        DefineTexto(d.Nome, p.Nome);
        DefineTexto(d.NovoNome, p.NovoNome);
        DefineTexto(QStringLiteral("PROFISSAO"), p.Profissao);
        DefineTexto(d.EstadoCivil, p.EstadoCivil);
        DefineTexto(QStringLiteral("ENDERECO"), p.Endereco);
        DefineTexto(QStringLiteral("BAIRRO"), p.Bairro);
        DefineTexto(QStringLiteral("NUMEROPREDIO"), p.NumeroPredio);
        DefineTexto(QStringLiteral("CEP"), p.CEP);
        DefineTexto(QStringLiteral("COMPLEMENTO"), p.Complemento);
        DefineTexto(QStringLiteral("SEXO"), p.Sexo);
        DefineTexto(QStringLiteral("DOCIDENT"), p.DocIdent);
        DefineTexto(QStringLiteral("RG_NUMERO"), p.RG_Numero);
        DefineTexto(QStringLiteral("RG_ORGAOEMISSOR"), p.RG_OrgaoEmissor);
        DefineTexto(QStringLiteral("RG_SIGLAORGAO"), p.RG_SiglaOrgao);
        DefineTexto(QStringLiteral("RG_UF"), p.RG_UF);
        DefineTexto(QStringLiteral("CPF"), p.CPF);
        // Dates are wrapped with QVariant::fromValue because DefineValor takes a variant; an empty
        // date is copied too and so clears an older one.
        DefineValor(QStringLiteral("RG_EXPEDICAO"), QVariant::fromValue(p.RG_Expedicao));
        DefineTexto(QStringLiteral("PIS_PASEP"), p.PIS_PASEP);
        DefineValor(QStringLiteral("PIS_NIT_EXPEDICAO"), QVariant::fromValue(p.PIS_NIT_EXPEDICAO));
        DefineTexto(QStringLiteral("PASSAPORTE"), p.Passaporte);
        DefineValor(QStringLiteral("PASSAPORTE_EXPEDICAO"), QVariant::fromValue(p.Passaporte_Expedicao));
        DefineValor(QStringLiteral("PASSAPORTE_VALIDADE"), QVariant::fromValue(p.Passaporte_Validade));
        DefineTexto(QStringLiteral("CARTAO_SUS"), p.Cartao_SUS);
        DefineTexto(QStringLiteral("TITULOELEITORAL"), p.TituloEleitor);
        DefineTexto(QStringLiteral("TITULOELEIT_ZONA"), p.TituloEleitor_ZONA);
        DefineTexto(QStringLiteral("TITULOELEIT_SECAO"), p.TituloEleitor_SECAO);
        DefineValor(QStringLiteral("CODCIDADE_TITULO"), p.CodCidade_Titulo);
        DefineTexto(QStringLiteral("GRUPO_SANG"), p.Grupo_Sanguineo);
        DefineTexto(QStringLiteral("EMAIL"), p.Email);
        DefineTexto(QStringLiteral("CNH"), p.CNH);
        DefineTexto(QStringLiteral("CNH_UF"), p.CNH_UF);
        DefineValor(QStringLiteral("CNH_EXPEDICAO"), QVariant::fromValue(p.CNH_Expedicao));
        DefineValor(QStringLiteral("CNH_VALIDADE"), QVariant::fromValue(p.CNH_Validade));
        // Residence and birth city go through the differences: for NOIVO they are CODCIDADE and
        // CODCIDADE_1, but the other table numbers them differently.
        DefineValor(d.CidadeResidencia, p.CodCidadeRes);
        DefineValor(d.CidadeNascimento, p.CodCidadeNasc);
        DefineValor(QStringLiteral("CODNACAO"), p.CodNacionalidade);
        DefineValor(QStringLiteral("DATANASC"), QVariant::fromValue(p.DataNascimento));
        DefineTexto(QStringLiteral("ULTIMOCONJUGE"), p.UltimoConjuge);
        DefineTexto(QStringLiteral("PROCURADOR"), p.Procurador);
        DefineTexto(QStringLiteral("TUTOR"), p.Tutor);
        DefineTexto(QStringLiteral("AROGO"), p.ARogo);
        DefineTexto(QStringLiteral("CONSENTIMENTOPAI"), p.ConsentimentoPai);
        DefineTexto(QStringLiteral("CONSENTIMENTOMAE"), p.ConsentimentoMae);
    });
}

// Serves both parents. The suffix completes the regular column names, and the names that break the
// pattern or vary by table are passed in whole.
bool TParteCasamentoCTR::CopiaGenitor(const TDadosGenitorParte& p, const QString& s, const QString& p_Falecido,
                                      const QString& p_CidadeRes, const QString& p_CidadeNasc,
                                      const QString& p_Nacao)
{
    return SecaoParaClasse([&] {
        // With the suffix "PAI" this writes NOMEPAI, and the next line DI_PAI; with "MAE" they
        // become NOMEMAE and DI_MAE.
        DefineTexto(QStringLiteral("NOME") + s, p.Nome);
        DefineTexto(QStringLiteral("DI_") + s, p.Doc);
        // Passed in whole because the flag columns are PAIFALECIDO and MAEFALECIDA, which no
        // common stem can produce.
        DefineTexto(p_Falecido, p.Falecido);
        DefineTexto(QStringLiteral("PROFISSAO") + s, p.Profissao);
        DefineTexto(QStringLiteral("ESTADOCIVIL") + s, p.EstadoCivil);
        DefineTexto(QStringLiteral("ENDERECO") + s, p.Endereco);
        DefineTexto(QStringLiteral("NUMEROPREDIO") + s, p.NumPredio);
        DefineTexto(QStringLiteral("BAIRRO") + s, p.Bairro);
        DefineValor(p_CidadeRes, p.CodCidadeRes);
        DefineValor(p_CidadeNasc, p.CodCidadeNasc);
        DefineValor(QStringLiteral("DATANASC") + s, QVariant::fromValue(p.DataNasc));
        DefineValor(QStringLiteral("DATAOBITO") + s, QVariant::fromValue(p.DataObito));
        DefineValor(p_Nacao, p.CodNacionalidade);
    });
}

bool TParteCasamentoCTR::Dados_DoPai_Para_Classe(const TDadosGenitorParte& p_Dados)
{
    const TDiferencasParte& d = Diferencas();
    // The nationality column is a literal since both tables use _1 for the father, while the
    // cities must come from the differences.
    return CopiaGenitor(p_Dados, QStringLiteral("PAI"), QStringLiteral("PAIFALECIDO"), d.CidadeResidenciaPai,
                        d.CidadeNascimentoPai, QStringLiteral("CODNACAO_1"));
}

bool TParteCasamentoCTR::Dados_DaMae_Para_Classe(const TDadosGenitorParte& p_Dados)
{
    const TDiferencasParte& d = Diferencas();
    return CopiaGenitor(p_Dados, QStringLiteral("MAE"), QStringLiteral("MAEFALECIDA"), d.CidadeResidenciaMae,
                        d.CidadeNascimentoMae, QStringLiteral("CODNACAO_2"));
}

// Copies the certificate section. An incomplete set is accepted here and brings only a warning
// when the record is validated.
bool TParteCasamentoCTR::Dados_OutrosDados_Para_Classe(const TDadosCertidaoParte& p)
{
    return SecaoParaClasse([&] {
        // The book is typed as one text: the letter, then up to four digits.
        DefineTexto(QStringLiteral("LETRALIVRO"), p.Letra_E_LivroReg.left(1));
        bool ok = false;
        // "A0012" gives letter "A" and book 12, and "A 12" gives the same thanks to the trim. "12"
        // without a letter becomes letter "1" and book 2, and ValidaDados then refuses that
        // letter.
        const int livro = Apara(p.Letra_E_LivroReg.mid(1, 10)).toInt(&ok);
        // Text that is not a number becomes 0, which the certificate check counts as a missing
        // book.
        DefineValor(QStringLiteral("LIVRONASCIMENTO"), ok ? livro : 0);
        DefineValor(QStringLiteral("FOLHANASCNOIV"), p.FolhaReg);
        DefineValor(QStringLiteral("ORDEMNASCIMENTO"), p.TermoReg);
        DefineTexto(QStringLiteral("FVLIVRONASC"), p.FVLivroReg);
        DefineValor(QStringLiteral("DATA_CASAMENTO_CRC"), QVariant::fromValue(p.DataCasamento_CRC));
        DefineTexto(QStringLiteral("CNRC_CI"), p.CNRC_CI);
        DefineValor(QStringLiteral("CODCIDADE_6"), p.CodCidadeCartCert);
        DefineValor(QStringLiteral("CODCARTORIO"), p.CodCartorioReg);
        DefineValor(QStringLiteral("DATAREGISTRO"), QVariant::fromValue(p.DataCadastro));
    });
}

// Static on purpose: it needs the table's differences and a code but no loaded record, and writes
// into a holder owned by the caller.
void TParteCasamentoCTR::CarregaDadosAdicionais(const TDiferencasParte& p_Diferencas, int p_Codigo,
                                                TDadosAdicionaisParte& p_Dados)
{
    // Emptied before the query, so that a holder used again does not keep the previous party's
    // names when no row is found.
    for (const QString& n : p_Dados.Nomes())
        p_Dados.DefineValor(n, QString());
    // The query text ends right after the equals sign, and the code is an int, so appending its
    // digits completes the statement.
    const auto ds = TConsultaRegistro::Abre(p_Diferencas.ConsultaNomes + QString::number(p_Codigo));
    if (!ds || ds->Vazio())
        return;
    // Reads each column by the holder's own name for it. The Latin-1 temporary lives until the end
    // of the full statement, so its pointer stays valid during the call.
    for (const QString& n : p_Dados.Nomes())
        p_Dados.DefineValor(n, TConsultaRegistro::Texto(*ds, n.toLatin1().constData()));
}
