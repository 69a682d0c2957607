/*
 * Turns marriage rows into SIRC records and writes those records as XML elements.
 * ValoresCasamentoSIRC reads the columns into plain values, AdicionaRegistroCASAMENTO converts
 * them into a record with its "ignorado" flags, and GravaRegistros_Casamento_XML later writes the
 * stored records. Local marriages and transcriptions share the path; p_Transcricao selects column
 * names and a few rules, and must be the same in the reading and the adding step. Missing data
 * does not stop a record by itself: it sets flags, and these add up to JUSTIFICARIGNORADO.
 */
#include "sirc/casamento/CasamentoSIRC.h"

#include "core/base/EstadosPaises.h"
#include "core/data/DataSetMemoria.h"
#include "sirc/movimento/DocumentoMovimentoSIRC.h"
#include "sirc/movimento/TextoSIRC.h"

namespace {

// Kept as text because the leading zero belongs to the code; it is compared with the results of
// PaisSIRC.
const QString BRASIL = QStringLiteral("076");

// Exact, case-sensitive lookup of the property regime: "CP" gives COMUNHAO_PARCIAL. An unknown
// code becomes OUTROS in a transcription but an empty text in a local marriage, and the writer
// then leaves the element out.
QString Regime(const QString& p_Codigo, bool p_Transcricao)
{
    static const std::pair<const char*, const char*> regimes[] = {{"CP", "COMUNHAO_PARCIAL"},
                                                                  {"CU", "COMUNHAO_UNIVERSAL"},
                                                                  {"PF", "PARTICIPACAO_FINAL_AQUESTOS"},
                                                                  {"SB", "SEPARACAO_BENS"}};
    for (const auto& [codigo, regime] : regimes)
        if (p_Codigo == QLatin1String(codigo))
            return QLatin1String(regime);
    return p_Transcricao ? QStringLiteral("OUTROS") : QString();
}

// One parent of a spouse; true when a value SIRC expects is missing.
bool PreenchePai(TFiliacaoCasamentoSIRC& f, const TValoresPaiConjugeSIRC& p, const QString& p_Sexo)
{
    // In a transcription just the parent's name is filled in the source values, so the address and
    // dates below start from blanks.
    f.BAIRRO = p.BAIRRO.trimmed();
    f.LOGRADOURO = p.ENDERECO.trimmed();
    f.NUMEROLOGRADOURO = p.NUMPREDIO.trimmed();
    f.CODIGOIBGEMUNICIPIOLOGRADOURO = MunicipioSIRC(p.IBGERES);
    f.CODIGOIBGEMUNICIPIONATURALIDADE = MunicipioSIRC(p.IBGENAT);
    // Born in a Brazilian municipality: Brazilian, whatever is stored.
    const QString nacionalidade = f.CODIGOIBGEMUNICIPIONATURALIDADE.isEmpty() ? p.NACIONALIDADE : QStringLiteral("BRASIL");
    f.DATAFALECIMENTO = DataCompletaInformadaSIRC(p.DATAOBITO);
    f.DATAFALECIMENTOIGNORADA = f.DATAFALECIMENTO.isEmpty();
    f.DATANASCIMENTO = DataCompletaInformadaSIRC(p.DATANASC);
    f.DATANASCIMENTOIGNORADA = f.DATANASCIMENTO.isEmpty();
    f.NACIONALIDADE = PaisSIRC(nacionalidade);
    f.PAISNASCIMENTO = f.NACIONALIDADE;
    // Country of birth copies the nationality, so one test settles both flags.
    f.NACIONALIDADEIGNORADA = f.PAISNASCIMENTOIGNORADO = f.NACIONALIDADE.isEmpty();
    if (!f.NACIONALIDADE.isEmpty() && f.NACIONALIDADE != BRASIL)
        f.CODIGOIBGEMUNICIPIONATURALIDADE.clear();
    // The order matters: clean first, so the limit of 100 counts the final characters, then trim
    // again, because the cut can leave a space at the end. If the 100th character is a space, the
    // result has 99.
    f.NOME = LimpaTextoSIRC(p.NOME).left(100).trimmed();
    f.NOMEESPECIAL = VerificaNomeEspecial(f.NOME);
    f.NOMEIGNORADO = f.NOME.isEmpty();
    // The sex is not read from the data: the caller gives it by the parent's role, so it can never
    // be missing.
    f.SEXO = p_Sexo;
    f.SEXOIGNORADO = false;
    // One gap is enough. A parent with no death date already returns true, and through the spouse
    // this sets JUSTIFICARIGNORADO on the record. Address gaps do not count.
    return f.DATAFALECIMENTOIGNORADA || f.DATANASCIMENTOIGNORADA || f.NACIONALIDADEIGNORADA || f.NOMEIGNORADO;
}

// One spouse; true when a value SIRC expects is missing.
bool PreencheConjuge(TConjugeSIRC& c, const TValoresConjugeSIRC& v, bool p_Transcricao)
{
    bool j = false;
    // Sets the flag of one field and remembers in j that something was missing. Once true, j stays
    // true, so the order of the fields does not affect the result.
    const auto falta = [&j](bool& p_Flag, bool p_Falta) {
        p_Flag = p_Falta;
        j = j || p_Falta;
    };
    c.BAIRROCONJUGE = v.BAIRRO.trimmed();
    c.COMPLEMENTOLOGRADOUROCONJUGE = v.COMPL.trimmed();
    c.CODIGOIBGEMUNICIPIOLOGRADOUROCONJUGE = MunicipioSIRC(v.IBGE_RES);
    c.CODIGOIBGEMUNICIPIONATURALIDADE = MunicipioSIRC(v.IBGE_NAT);
    // The occupation is a fixed code, not a value from the row, and its flag is false, so it never
    // asks for a justification.
    c.CODIGOOCUPACAOSDC = OCUPACAO_NAO_CODIFICADA_SIRC;
    c.CODIGOOCUPACAOSDCIGNORADO = false;
    c.DATANASCIMENTO = DataCompletaInformadaSIRC(v.NASC);
    falta(c.DATANASCIMENTOIGNORADA, c.DATANASCIMENTO.isEmpty());
    c.DOC.CPF = v.CPF.trimmed();
    // State and issue date depend on the number: without one they stay blank even if the columns
    // hold something. The RG below follows the same rule.
    if (!v.CNH.trimmed().isEmpty()) {
        c.DOC.CNH_NUMERO = v.CNH.trimmed();
        c.DOC.CNH_UFEMISSAO = UFSIRC(v.CNH_UF);
        c.DOC.CNH_DATAEMISSAO = DataCompletaInformadaSIRC(v.CNH_EXPEDICAO);
    }
    if (!v.RG_NUMERO.trimmed().isEmpty()) {
        c.DOC.RG_NUMERO = v.RG_NUMERO.trimmed();
        c.DOC.RG_ORGAOEMISSAO = OrgaoEmissorSIRC(v.RG_SIGLAORGAO);
        c.DOC.RG_UFEMISSAO = UFSIRC(v.RG_UF);
        c.DOC.RG_DATAEMISSAO = DataCompletaInformadaSIRC(v.RG_EXPEDICAO);
    }
    // Any one document is enough; the flag goes up when CPF, RG and CNH are all blank.
    falta(c.DOCUMENTOSCONJUGEIGNORADO, c.DOC.CPF.isEmpty() && c.DOC.RG_NUMERO.isEmpty() && c.DOC.CNH_NUMERO.isEmpty());
    // A transcription always reports the foreign domicile as unknown. This makes j true, so a
    // transcribed marriage always ends with JUSTIFICARIGNORADO set.
    if (p_Transcricao)
        falta(c.DOMICILIOESTRANGEIROCONJUGEIGNORADO, true);
    // The call stands to the left of || on purpose: with j first, short-circuit evaluation would
    // skip it once something was missing, and the parent would stay unfilled.
    j = PreenchePai(c.PAI, v.PAI, QStringLiteral("MASCULINO")) || j;
    j = PreenchePai(c.MAE, v.MAE, QStringLiteral("FEMININO")) || j;
    c.LOGRADOUROCONJUGE = v.ENDERECO.trimmed();
    falta(c.LOGRADOUROCONJUGEIGNORADO, c.LOGRADOUROCONJUGE.isEmpty());
    // Unlike a parent's, the spouse's nationality comes straight from the stored text and is not
    // deduced from a birth municipality.
    c.NACIONALIDADE = PaisSIRC(v.NACIONALIDADE);
    c.PAISNASCIMENTO = c.NACIONALIDADE;
    falta(c.NACIONALIDADEIGNORADA, c.NACIONALIDADE.isEmpty());
    c.PAISNASCIMENTOIGNORADO = c.NACIONALIDADEIGNORADA;
    if (c.NACIONALIDADE == BRASIL) {
        // A text rather than a bool, which gives a third state: for a foreign spouse it stays
        // blank and the writer omits the element.
        c.MUNICIPIONATURALIDADEIGNORADODUPLO = QStringLiteral("false");
        // Fallback for a Brazilian without a municipality code: the city name, or NADA CONSTA when
        // that is blank too. The writer uses this text only if the code is empty.
        if (c.CODIGOIBGEMUNICIPIONATURALIDADE.isEmpty()) {
            const QString cidade = v.CIDADENASC.trimmed();
            c.TEXTOLIVREMUNICIPIONATURALIDADE = cidade.isEmpty() ? QStringLiteral("NADA CONSTA") : cidade;
        }
    }
    c.NOME = LimpaTextoSIRC(v.NOME).left(100).trimmed();
    c.NOMEESPECIAL = VerificaNomeEspecial(c.NOME);
    // Goes through the same clean, cut and trim steps as NOME. A blank new name is flagged as
    // missing; it is not replaced by the current name.
    c.NOMECONJUGEPOSCASAMENTO = LimpaTextoSIRC(v.NOVONOME).left(100).trimmed();
    c.NOMECONJUGEPOSCASAMENTOESPECIAL = VerificaNomeEspecial(c.NOMECONJUGEPOSCASAMENTO);
    falta(c.NOMECONJUGEPOSCASAMENTOIGNORADO, c.NOMECONJUGEPOSCASAMENTO.isEmpty());
    c.NUMEROLOGRADOUROCONJUGE = v.NUMPREDIO.trimmed();
    falta(c.NUMEROLOGRADOUROCONJUGEIGNORADO, c.NUMEROLOGRADOUROCONJUGE.isEmpty());
    c.SEXO = SexoSIRC(v.SEXO);
    return j;
}

// Reads one spouse by composing column names. With "NOIVO" and "NVO", the sex comes from
// SEXO_NOIVO, the street from O_NVO_ENDERECO and the father's from O_NVO_PAI_ENDERECO. The names
// are built at run time, so a renamed column is not caught by the compiler.
TValoresConjugeSIRC Conjuge(const TDataSetMemoria& ds, const char* p_Lado, const char* p_Sigla, bool p_Transcricao)
{
    const QString lado = QLatin1String(p_Lado);  // NOIVO, NOIVA
    const QString o = QStringLiteral("O_") + QLatin1String(p_Sigla) + QLatin1Char('_');  // O_NVO_, O_NVA_
    const auto texto = [&](const QString& c) { return ds.CampoPorNome(c).ComoTexto(); };
    const auto data = [&](const QString& c) { return ds.CampoPorNome(c).ComoDataHora(); };
    TValoresConjugeSIRC v;
    v.SEXO = texto("SEXO_" + lado);
    v.CPF = texto("CPF_" + lado);
    v.NASC = data("NASC_" + lado);
    v.PAI.NOME = texto("PAI_" + lado);
    v.MAE.NOME = texto("MAE_" + lado);
    v.NACIONALIDADE = texto("NACIONALIDADE_" + lado);
    v.IBGE_NAT = texto("IBGE_NAT_" + lado);
    v.IBGE_RES = texto("IBGE_RES_" + lado);
    // Transcriptions number the names instead of naming the side: NOIVO reads NOME_CONJUGE1 and
    // NOIVA reads NOME_CONJUGE2.
    if (p_Transcricao) {
        const QString n = lado == QStringLiteral("NOIVO") ? QStringLiteral("1") : QStringLiteral("2");
        v.NOME = texto("NOME_CONJUGE" + n);
        v.NOVONOME = texto("NOVONOME_CONJUGE" + n);
        v.CIDADENASC = texto("CIDADE_NAT_" + lado);
        // Leaves before the O_ columns, which the transcription list does not have. Address, CNH,
        // RG and the parents' details keep their defaults, so the CPF is the one document a
        // transcribed spouse can have.
        return v;
    }
    // No underscore here: the columns are NOMENOIVO and NOVONOMENOIVO, unlike SEXO_NOIVO and the
    // rest above.
    v.NOME = texto("NOME" + lado);
    v.NOVONOME = texto("NOVONOME" + lado);
    v.ENDERECO = texto(o + "ENDERECO");
    v.NUMPREDIO = texto(o + "NUMPREDIO");
    v.BAIRRO = texto(o + "BAIRRO");
    v.COMPL = texto(o + "COMPL");
    v.CIDADENASC = texto(o + "CIDADENASC");
    v.CNH = texto(o + "CNH");
    v.CNH_UF = texto(o + "CNH_UF");
    v.CNH_EXPEDICAO = data(o + "CNH_EXPEDICAO");
    v.RG_NUMERO = texto(o + "RG_NUMERO");
    v.RG_SIGLAORGAO = texto(o + "RG_SIGLAORGAO");
    v.RG_UF = texto(o + "RG_UF");
    v.RG_EXPEDICAO = data(o + "RG_EXPEDICAO");
    // The pairs hold pointers to the parents inside v, so the loop fills v itself although each
    // pair is copied. The parents' names were read earlier, as both kinds of list have them.
    for (auto [pai, prefixo] : {std::pair{&v.PAI, o + "PAI_"}, std::pair{&v.MAE, o + "MAE_"}}) {
        pai->ENDERECO = texto(prefixo + "ENDERECO");
        pai->NUMPREDIO = texto(prefixo + "NUMPREDIO");
        pai->BAIRRO = texto(prefixo + "BAIRRO");
        pai->IBGERES = texto(prefixo + "IBGERES");
        pai->IBGENAT = texto(prefixo + "IBGENAT");
        pai->NACIONALIDADE = texto(prefixo + "NACIONALIDADE");
        pai->DATANASC = data(prefixo + "DATANASC");
        pai->DATAOBITO = data(prefixo + "DATAOBITO");
    }
    return v;
}

// An element with its flag "false" when the value is there, else the flag
// "true" alone.
void ComIgnorado(TDocumentoMovimentoSIRC& d, const char* p_Nome, const char* p_Ignorado, const QString& p_Valor,
                 bool p_Presente)
{
    // The caller decides what counts as present, as the value alone may not be enough: GravaPai
    // withholds a filled nationality when there is no birth municipality.
    if (p_Presente)
        d.Elemento(QLatin1String(p_Nome), p_Valor);
    d.Elemento(QLatin1String(p_Ignorado), LogicoSIRC(!p_Presente));
}

void GravaPai(TDocumentoMovimentoSIRC& d, const TFiliacaoCasamentoSIRC& f)
{
    const QString verdadeiro = LogicoSIRC(true);
    d.Abre(QStringLiteral("filiacoesConjuge"));
    // A parent without a name gets a short fixed block: an empty name and a few flags set to true.
    // Anything else known about that parent is not written.
    if (f.NOME.isEmpty()) {
        d.Elemento(QStringLiteral("dataFalecimentoIgnorada"), verdadeiro);
        d.Elemento(QStringLiteral("nacionalidadeIgnorada"), verdadeiro);
        d.Elemento(QStringLiteral("nome"), QString());
        for (const char* e : {"nomeIgnorado", "paisNascimentoIgnorado", "sexoIgnorado"})
            d.Elemento(QLatin1String(e), verdadeiro);
        d.Fecha();
        return;
    }
    // Nationality and country of birth go out only together with a birth municipality. With a
    // country but no municipality code, both are reported as unknown.
    const bool naturalidade = !f.CODIGOIBGEMUNICIPIONATURALIDADE.isEmpty();
    d.ElementoSeInformado(QStringLiteral("bairro"), f.BAIRRO);
    d.ElementoSeInformado(QStringLiteral("codigoIBGEMunicipioLogradouro"), f.CODIGOIBGEMUNICIPIOLOGRADOURO);
    d.ElementoSeInformado(QStringLiteral("codigoIBGEMunicipioNaturalidade"), f.CODIGOIBGEMUNICIPIONATURALIDADE);
    ComIgnorado(d, "dataFalecimento", "dataFalecimentoIgnorada", f.DATAFALECIMENTO, !f.DATAFALECIMENTO.isEmpty());
    ComIgnorado(d, "dataNascimento", "dataNascimentoIgnorada", f.DATANASCIMENTO, !f.DATANASCIMENTO.isEmpty());
    d.ElementoSeInformado(QStringLiteral("logradouro"), f.LOGRADOURO);
    ComIgnorado(d, "nacionalidade", "nacionalidadeIgnorada", f.NACIONALIDADE,
                !f.NACIONALIDADE.isEmpty() && naturalidade);
    d.Elemento(QStringLiteral("nome"), f.NOME);
    d.Elemento(QStringLiteral("nomeEspecial"), LogicoSIRC(f.NOMEESPECIAL));
    d.Elemento(QStringLiteral("nomeIgnorado"), LogicoSIRC(false));
    d.ElementoSeInformado(QStringLiteral("numeroLogradouro"), f.NUMEROLOGRADOURO);
    ComIgnorado(d, "paisNascimento", "paisNascimentoIgnorado", f.PAISNASCIMENTO,
                !f.PAISNASCIMENTO.isEmpty() && naturalidade);
    d.Elemento(QStringLiteral("sexo"), f.SEXO);
    d.Elemento(QStringLiteral("sexoIgnorado"), LogicoSIRC(false));
    d.Fecha();
}

void GravaConjuge(TDocumentoMovimentoSIRC& d, const TConjugeSIRC& c, const QString& p_Elemento)
{
    const QString dono = p_Elemento.toUpper();  // CONJUGE1, CONJUGE2
    d.Abre(p_Elemento);
    d.ElementoSeInformado(QStringLiteral("bairroConjuge"), c.BAIRROCONJUGE);
    // This flag is worked out while writing. PreencheConjuge does not count a missing residence
    // municipality, so it does not lead to JUSTIFICARIGNORADO.
    ComIgnorado(d, "codigoIBGEMunicipioLogradouroConjuge", "codigoIBGEMunicipioLogradouroConjugeIgnorado",
                c.CODIGOIBGEMUNICIPIOLOGRADOUROCONJUGE, !c.CODIGOIBGEMUNICIPIOLOGRADOUROCONJUGE.isEmpty());
    d.ElementoSeInformado(QStringLiteral("codigoIBGEMunicipioNaturalidade"), c.CODIGOIBGEMUNICIPIONATURALIDADE);
    ComIgnorado(d, "codigoOcupacaoSDC", "codigoOcupacaoSDCIgnorado", c.CODIGOOCUPACAOSDC, !c.CODIGOOCUPACAOSDC.isEmpty());
    d.ElementoSeInformado(QStringLiteral("complementoLogradouroConjuge"), c.COMPLEMENTOLOGRADOUROCONJUGE);
    ComIgnorado(d, "dataNascimento", "dataNascimentoIgnorada", c.DATANASCIMENTO, !c.DATANASCIMENTO.isEmpty());
    const QString documentos = QStringLiteral("documentosConjuge");
    // Each result is stored before the test below. Calling the three inside one || expression
    // would stop at the first document written and drop the others.
    const bool cpf = GravaCPFSIRC(d, documentos, dono, c.DOC);
    const bool cnh = GravaCNHSIRC(d, documentos, dono, c.DOC);
    const bool rg = GravaRGSIRC(d, documentos, dono, c.DOC);
    d.Elemento(QStringLiteral("cpfConjugeIgnorado"), LogicoSIRC(!cpf));
    // Here a CPF alone counts as a document.
    d.Elemento(QStringLiteral("documentosConjugeIgnorado"), LogicoSIRC(!(cpf || cnh || rg)));
    // Father and mother use the same element name, filiacoesConjuge; the father comes first, and
    // the sex inside tells them apart when the name is known.
    GravaPai(d, c.PAI);
    GravaPai(d, c.MAE);
    ComIgnorado(d, "logradouroConjuge", "logradouroConjugeIgnorado", c.LOGRADOUROCONJUGE, !c.LOGRADOUROCONJUGE.isEmpty());
    d.ElementoSeInformado(QStringLiteral("municipioNaturalidadeIgnoradoDuplo"), c.MUNICIPIONATURALIDADEIGNORADODUPLO);
    ComIgnorado(d, "nacionalidade", "nacionalidadeIgnorada", c.NACIONALIDADE, !c.NACIONALIDADE.isEmpty());
    d.Elemento(QStringLiteral("nome"), c.NOME);
    d.Elemento(QStringLiteral("nomeEspecial"), LogicoSIRC(c.NOMEESPECIAL));
    // Written even when blank, with its flag after it; only the "especial" mark depends on there
    // being a name.
    d.Elemento(QStringLiteral("nomeConjugePosCasamento"), c.NOMECONJUGEPOSCASAMENTO);
    if (!c.NOMECONJUGEPOSCASAMENTO.isEmpty())
        d.Elemento(QStringLiteral("nomeConjugePosCasamentoEspecial"), LogicoSIRC(c.NOMECONJUGEPOSCASAMENTOESPECIAL));
    d.Elemento(QStringLiteral("nomeConjugePosCasamentoIgnorado"), LogicoSIRC(c.NOMECONJUGEPOSCASAMENTOIGNORADO));
    d.Elemento(QStringLiteral("numeroLogradouroConjuge"), c.NUMEROLOGRADOUROCONJUGE);
    d.Elemento(QStringLiteral("numeroLogradouroConjugeIgnorado"), LogicoSIRC(c.NUMEROLOGRADOUROCONJUGEIGNORADO));
    ComIgnorado(d, "paisNascimento", "paisNascimentoIgnorado", c.PAISNASCIMENTO, !c.PAISNASCIMENTO.isEmpty());
    d.Elemento(QStringLiteral("sexo"), c.SEXO);
    // The free text stands in for the municipality code, so a spouse never gets both. For a
    // foreigner without a code the text passed is empty.
    if (c.CODIGOIBGEMUNICIPIONATURALIDADE.isEmpty())
        d.Elemento(QStringLiteral("textoLivreMunicipioNaturalidade"), c.TEXTOLIVREMUNICIPIONATURALIDADE);
    d.Fecha();
}

}  // namespace

// Copies the row the dataset stands on into plain values, without conversion. The two kinds of
// list spell the same data differently, such as DATACASAMENTO against DATA_CASAMENTO and
// REGIMEDEBENS against REGIMEBENS, hence the two branches.
TValoresCasamentoSIRC ValoresCasamentoSIRC(const TDataSetMemoria& ds, bool p_Transcricao)
{
    TValoresCasamentoSIRC v;
    v.O_LIVRO = ColunaInteiroSIRC(ds, "O_LIVRO");
    v.O_FOLHA = ColunaInteiroSIRC(ds, "O_FOLHA");
    v.O_TERMO = ColunaInteiroSIRC(ds, "O_TERMO");
    v.O_TIPOCASAMENTO = ColunaTextoSIRC(ds, "O_TIPOCASAMENTO");
    v.OBSERVACAO = ColunaTextoSIRC(ds, "OBSERVACAO");
    v.NOIVO = Conjuge(ds, "NOIVO", "NVO", p_Transcricao);
    v.NOIVA = Conjuge(ds, "NOIVA", "NVA", p_Transcricao);
    if (p_Transcricao) {
        v.DATACASAMENTO = ColunaDataSIRC(ds, "DATA_CASAMENTO");
        v.DATAREGISTRO = ColunaDataSIRC(ds, "DATA_REGISTRO");
        v.REGIMEDEBENS = ColunaTextoSIRC(ds, "REGIMEBENS");
        v.O_PAISCASAMENTO = ColunaTextoSIRC(ds, "O_PAISCASAMENTO");
        // Place, celebrant and banns date keep their defaults in a transcription, which has no
        // such columns.
        return v;
    }
    v.O_NOMELOCALCASAMENTO = ColunaTextoSIRC(ds, "O_NOMELOCALCASAMENTO");
    v.O_IBGE_LOCALCASAMENTO = ColunaTextoSIRC(ds, "O_IBGE_LOCALCASAMENTO");
    v.O_CELEBRANTE = ColunaTextoSIRC(ds, "O_CELEBRANTE");
    v.DATACASAMENTO = ColunaDataSIRC(ds, "DATACASAMENTO");
    v.DATAREGISTRO = ColunaDataSIRC(ds, "DATAREGISTRO");
    v.O_DATA_PROCLAMAS = ColunaDataSIRC(ds, "O_DATA_PROCLAMAS");
    v.REGIMEDEBENS = ColunaTextoSIRC(ds, "REGIMEDEBENS");
    return v;
}

// Passes O_PROCESSO, the grouping key of local marriages; the flag goes along because
// transcriptions are grouped by O_CODLIVROE.
TLinhasCandidatoSIRC LinhasCasamentoSIRC(TDataSetMemoria& p_DataSet, bool p_Transcricao)
{
    return LinhasCandidatoSIRC(p_DataSet, p_Transcricao, QStringLiteral("O_PROCESSO"));
}

// Adds one marriage to the list and returns the record, or null when the header step gives none.
// The field values come from v, not from the dataset, which serves here to collect the rows of the
// record; v must therefore belong to the same marriage.
TSIRC_RC_CASAMENTO* AdicionaRegistroCASAMENTO(TSIRC_RC_CASAMENTOList& p_Lista, TDataSetMemoria& p_DataSet,
                                              const QString& p_Acervo, const QString& p_CNS,
                                              const QString& p_Matricula, bool p_Transcricao,
                                              const TValoresCasamentoSIRC& v, std::vector<TRecusaSIRC>& p_Recusas)
{
    const TCabecalhoSIRC c = CabecalhoSIRC(p_Acervo, p_CNS, p_Matricula, v.DATAREGISTRO, v.OBSERVACAO);
    // Identifies the marriage by both names joined with " e " plus book, page and entry number,
    // for use by the header step.
    const TIdentificacaoSIRC id{v.NOIVO.NOME + QStringLiteral(" e ") + v.NOIVA.NOME, QString::number(v.O_LIVRO),
                                QString::number(v.O_FOLHA), QString::number(v.O_TERMO)};
    TSIRC_RC_CASAMENTO* r =
        AdicionaCabecalhoCasamentoSIRC(p_Lista, LinhasCasamentoSIRC(p_DataSet, p_Transcricao), c, id, p_Recusas);
    // Nothing below may run without a record, and callers have to expect null as well.
    if (!r)
        return nullptr;
    r->DATACELEBRACAOCASAMENTO = DataCompletaInformadaSIRC(v.DATACASAMENTO);
    r->DATACELEBRACAOCASAMENTOIGNORADA = v.DATACASAMENTO.Vazia();
    r->DATAPUBLICACAOPROCLAMAS = DataCompletaInformadaSIRC(v.O_DATA_PROCLAMAS);
    r->TIPOCASAMENTO = v.O_TIPOCASAMENTO;
    // The religious fields are filled for type R alone. The writer tests the same letter, so both
    // places change together.
    if (r->TIPOCASAMENTO == QStringLiteral("R")) {
        r->DESCRICAOLOCALCASAMENTORELIGIOSO = v.O_NOMELOCALCASAMENTO;
        r->CODIGOMUNICIPIOIBGECASAMENTORELIGIOSO = ValidaCodigoMunicipioIBGE(v.O_IBGE_LOCALCASAMENTO);
        r->NOMECELEBRANTECASAMENTORELIGIOSO = v.O_CELEBRANTE.trimmed();
        r->NOMECELEBRANTECASAMENTORELIGIOSOESPECIAL = VerificaNomeEspecial(v.O_CELEBRANTE);
    }
    // Left blank for a local marriage, and a blank country is not written.
    if (p_Transcricao)
        r->PAISCELEBRACAOCASAMENTO = PaisSIRC(v.O_PAISCASAMENTO);
    r->REGIMECASAMENTO = Regime(v.REGIMEDEBENS, p_Transcricao);
    // Both spouses are filled before their results are combined. Inside the || below, a gap in the
    // first would keep the second from being filled.
    const bool c1 = PreencheConjuge(r->C1, v.NOIVO, p_Transcricao);
    const bool c2 = PreencheConjuge(r->C2, v.NOIVA, p_Transcricao);
    r->JUSTIFICARIGNORADO = r->DATACELEBRACAOCASAMENTOIGNORADA || c1 || c2;
    return r;
}

// Writes the elements of the marriage itself. The religious test appears twice because the
// municipality code goes ahead of the celebration date, while the place and the celebrant follow
// the banns date.
void GravaElementosCasamentoSIRC(TDocumentoMovimentoSIRC& d, const TSIRC_RC_CASAMENTO& r)
{
    const bool religioso = r.TIPOCASAMENTO == QStringLiteral("R");
    if (religioso)
        d.ElementoSeInformado(QStringLiteral("codigoMunicipioIBGECasamentoReligioso"),
                              r.CODIGOMUNICIPIOIBGECASAMENTORELIGIOSO);
    ComIgnorado(d, "dataCelebracaoCasamento", "dataCelebracaoCasamentoIgnorada", r.DATACELEBRACAOCASAMENTO,
                !r.DATACELEBRACAOCASAMENTO.isEmpty());
    d.ElementoSeInformado(QStringLiteral("dataPublicacaoProclamas"), r.DATAPUBLICACAOPROCLAMAS);
    if (religioso) {
        d.ElementoSeInformado(QStringLiteral("descricaoLocalCasamentoReligioso"), r.DESCRICAOLOCALCASAMENTORELIGIOSO);
        // The celebrant's name and its "especial" mark go together: without a name neither is
        // written.
        if (!r.NOMECELEBRANTECASAMENTORELIGIOSO.isEmpty()) {
            d.Elemento(QStringLiteral("nomeCelebranteCasamentoReligioso"), r.NOMECELEBRANTECASAMENTORELIGIOSO);
            d.Elemento(QStringLiteral("nomeCelebranteCasamentoReligiosoEspecial"),
                       LogicoSIRC(r.NOMECELEBRANTECASAMENTORELIGIOSOESPECIAL));
        }
    }
    d.ElementoSeInformado(QStringLiteral("paisCelebracaoCasamento"), r.PAISCELEBRACAOCASAMENTO);
    d.ElementoSeInformado(QStringLiteral("regimeCasamento"), r.REGIMECASAMENTO);
}

// The groom is conjuge1 and the bride conjuge2, matching how C1 and C2 were filled and how the
// transcription columns are numbered.
void GravaConjugesCasamentoSIRC(TDocumentoMovimentoSIRC& d, const TSIRC_RC_CASAMENTO& r)
{
    GravaConjuge(d, r.C1, QStringLiteral("conjuge1"));
    GravaConjuge(d, r.C2, QStringLiteral("conjuge2"));
}

// Hands the list to the shared writer, with a member pointer through which it reaches the
// annotations of a marriage. The two callbacks supply what is specific to marriages: its own
// elements and its spouses. They capture p_ArqXML by reference, so they write into the same
// document as the shared part and must not outlive this call.
void TSIRC_RC_CASAMENTOList::GravaRegistros_Casamento_XML(TDocumentoMovimentoSIRC& p_ArqXML,
                                                          const QString& p_Operacao) const
{
    GravaRegistrosSIRC(p_ArqXML, *this, &TSIRC_RC_CASAMENTO::AVERBACOESCASAMENTO, p_Operacao,
                       [&](const TSIRC_RC_CASAMENTO& r) { GravaElementosCasamentoSIRC(p_ArqXML, r); },
                       [&](const TSIRC_RC_CASAMENTO& r) { GravaConjugesCasamentoSIRC(p_ArqXML, r); });
}
