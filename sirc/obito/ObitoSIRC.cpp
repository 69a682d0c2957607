/*
 * Builds the death records of a movement and writes their elements. ValoresObitoSIRC copies the
 * current row into plain values, AdicionaRegistroOBITO turns them into a record with the documents
 * of the deceased and of the declarant and both parents, and GravaRegistros_Obito_XML writes the
 * list. While a record is built, each missing value that matters raises its own ignored flag and
 * also the record's JUSTIFICARIGNORADO. Transcriptions take the same path, but their row has fewer
 * columns, and some elements are exclusive to one of the two kinds.
 */
#include "sirc/obito/ObitoSIRC.h"

#include "core/data/DataSetMemoria.h"
#include "sirc/movimento/DocumentoMovimentoSIRC.h"
#include "sirc/movimento/TextoSIRC.h"

namespace {

// Brazil's numeric country code as PaisSIRC answers it; the comparison is between texts, so the
// leading zero counts.
const QString BRASIL = QStringLiteral("076");

// What the row gives of one parent.
struct TPaiMaeObito {
    // Filled by position from the brace lists in AdicionaRegistroOBITO. All the fields are
    // strings, so the compiler cannot notice two of them swapped.
    QString Nome, Profissao, Naturalidade, Pais, Cidade, UF, Sexo;
};

// One parent; true when a value SIRC expects is missing.
bool PreencheFiliacao(TFiliacaoObitoSIRC& f, const TPaiMaeObito& p)
{
    // The second trim removes a blank that the cut at 100 characters may leave at the end.
    f.NOME = LimpaTextoSIRC(p.Nome).left(100).trimmed();
    f.NOMEIGNORADO = f.NOME.isEmpty();
    f.NOMEESPECIAL = VerificaNomeEspecial(f.NOME);
    // An unnamed parent stops here, with the other fields untouched. That is enough because
    // GravaFiliacao writes fixed marks for a parent without a name and does not look at the rest.
    if (f.NOMEIGNORADO) {
        f.SEXOIGNORADO = true;
        return true;
    }
    f.CODIGOIBGEMUNICIPIONATURALIDADE = MunicipioSIRC(p.Naturalidade);
    // Any occupation text becomes the "not coded" code; the text itself is not kept. Unlike in a
    // birth record, a parent's missing occupation does not ask for the justification.
    if (!p.Profissao.trimmed().isEmpty())
        f.CODIGOOCUPACAOSDC = OCUPACAO_NAO_CODIFICADA_SIRC;
    f.SEXO = p.Sexo;
    f.NACIONALIDADE = PaisSIRC(p.Pais);
    // The row gives one country for each parent, used as nationality and as country of birth, so
    // both ignored flags below always agree.
    f.PAISNASCIMENTO = f.NACIONALIDADE;
    f.NACIONALIDADEIGNORADA = f.PAISNASCIMENTOIGNORADO = f.NACIONALIDADE.isEmpty();
    // City and state go as free text only when a Brazilian parent has no usable municipality code.
    // "SANTOS" and "SP" give "SANTOS SP"; if both are empty, so is the text.
    if (f.CODIGOIBGEMUNICIPIONATURALIDADE.isEmpty() && f.NACIONALIDADE == BRASIL)
        f.TEXTOLIVREMUNICIPIONATURALIDADE = (p.Cidade + QLatin1Char(' ') + p.UF).trimmed();
    // For a parent with a name, the nationality is the only missing value that asks for the
    // justification.
    return f.NACIONALIDADEIGNORADA;
}

QString TipoLocalObito(const QString& p_Codigo)
{
    static const char* const tipos[] = {"HOSPITAL", "OUTROS_SERVICOS_SAUDE", "DOMICILIO", "VIA_PUBLICA", "OUTROS"};
    // The code is a single digit counted from 1, turned into a table position: "3" gives 2, which
    // is "DOMICILIO". An empty text or one of several characters gives -1.
    const int i = p_Codigo.size() == 1 ? p_Codigo.at(0).unicode() - '1' : -1;
    // Rejects "0", "6" and letters alike, all of which fall outside the five entries. The empty
    // answer is what makes the caller mark the place type as ignored.
    return i >= 0 && i < 5 ? QLatin1String(tipos[i]) : QString();
}

QString CorPele(const QString& p_Codigo)
{
    static const char* const cores[] = {"BRANCA", "PRETA", "AMARELA", "PARDA", "INDIGENA"};
    // Same reading as the place of death: "4" gives position 3, "PARDA", and a text that is not
    // exactly one character gives no position. The order of the table is therefore the meaning of
    // the codes.
    const int i = p_Codigo.size() == 1 ? p_Codigo.at(0).unicode() - '1' : -1;
    return i >= 0 && i < 5 ? QLatin1String(cores[i]) : QString();
}

// "0", "5" and any code outside the table are a status not known.
QString EstadoCivil(const QString& p_Codigo)
{
    // Pairs instead of positions, because the codes skip a number: "4" is followed by "6". The
    // comparison is exact, so a code with blanks around it is not found.
    static const std::pair<const char*, const char*> estados[] = {
        {"1", "SOLTEIRO"}, {"2", "CASADO"}, {"3", "VIUVO"}, {"4", "SEPARADO"}, {"6", "DIVORCIADO"}};
    for (const auto& [codigo, estado] : estados)
        if (p_Codigo == QLatin1String(codigo))
            return QLatin1String(estado);
    // This answer is a word and never an empty text, so callers have to compare with "IGNORADO" to
    // know that the status is missing.
    return QStringLiteral("IGNORADO");
}

// A person's RG, CNH and work card from the row's values.
void PreencheRGCNHCTPS(TDocumentosSIRC& d, const QString& p_RG, const QString& p_Orgao, const QString& p_UFRG,
                       TDateTime p_DataRG, const QString& p_CNH, const QString& p_UFCNH, TDateTime p_DataCNH,
                       const QString& p_CTPS, const QString& p_Serie, const QString& p_UFCTPS, TDateTime p_DataCTPS)
{
    // The number decides whether a document exists. Without it, issuing body, state and date are
    // not copied, so no document is left half described. The same holds for the two blocks below.
    if (!p_RG.trimmed().isEmpty()) {
        d.RG_NUMERO = p_RG.trimmed();
        d.RG_ORGAOEMISSAO = OrgaoEmissorSIRC(p_Orgao);
        d.RG_UFEMISSAO = UFSIRC(p_UFRG);
        // A date not given becomes an empty text, and the document stays valid without it.
        d.RG_DATAEMISSAO = DataCompletaInformadaSIRC(p_DataRG);
    }
    if (!p_CNH.trimmed().isEmpty()) {
        d.CNH_NUMERO = p_CNH.trimmed();
        d.CNH_UFEMISSAO = UFSIRC(p_UFCNH);
        d.CNH_DATAEMISSAO = DataCompletaInformadaSIRC(p_DataCNH);
    }
    if (!p_CTPS.trimmed().isEmpty()) {
        d.CTPS_NUMERO = p_CTPS.trimmed();
        d.CTPS_UFEMISSAO = UFSIRC(p_UFCTPS);
        // The series belongs to the work card alone; the RG and the CNH have no such field.
        d.CTPS_NUMEROSERIE = p_Serie.trimmed();
        d.CTPS_EMISSAO = DataCompletaInformadaSIRC(p_DataCTPS);
    }
}

void GravaFiliacao(TDocumentoMovimentoSIRC& d, const TFiliacaoObitoSIRC& f)
{
    const QString verdadeiro = LogicoSIRC(true);
    d.Abre(QStringLiteral("filiacoesObito"));
    // The block of an unnamed parent has only these marks. It is shorter than the one in a birth
    // record and has no name element.
    if (f.NOME.isEmpty()) {
        for (const char* e : {"nacionalidadeIgnorada", "nomeIgnorado", "paisNascimentoIgnorado", "sexoIgnorado"})
            d.Elemento(QLatin1String(e), verdadeiro);
        d.Fecha();
        return;
    }
    // Handed over whatever the country of the parent, while the birth's filiation does so only for
    // Brazil.
    d.ElementoSeInformado(QStringLiteral("codigoIBGEMunicipioNaturalidade"), f.CODIGOIBGEMUNICIPIONATURALIDADE);
    d.ElementoSeInformado(QStringLiteral("codigoOcupacaoSDC"), f.CODIGOOCUPACAOSDC);
    // The row of a death has no birth date, CPF or other document of the parents, so these three
    // are always declared ignored.
    for (const char* e : {"dataNascimentoIgnorada", "cpfIgnorado", "documentosIgnorado"})
        d.Elemento(QLatin1String(e), verdadeiro);
    d.ElementoSeInformado(QStringLiteral("nacionalidade"), f.NACIONALIDADE);
    // An empty nationality is declared ignored even when its flag is down.
    d.Elemento(QStringLiteral("nacionalidadeIgnorada"), LogicoSIRC(f.NACIONALIDADEIGNORADA || f.NACIONALIDADE.isEmpty()));
    d.Elemento(QStringLiteral("nome"), f.NOME);
    // Unlike the birth's filiation, the special mark comes first.
    d.Elemento(QStringLiteral("nomeEspecial"), LogicoSIRC(f.NOMEESPECIAL));
    d.Elemento(QStringLiteral("nomeIgnorado"), LogicoSIRC(f.NOMEIGNORADO));
    d.ElementoSeInformado(QStringLiteral("paisNascimento"), f.PAISNASCIMENTO);
    d.Elemento(QStringLiteral("paisNascimentoIgnorado"), LogicoSIRC(f.PAISNASCIMENTOIGNORADO || f.PAISNASCIMENTO.isEmpty()));
    d.ElementoSeInformado(QStringLiteral("sexo"), f.SEXO);
    d.Elemento(QStringLiteral("sexoIgnorado"), LogicoSIRC(f.SEXOIGNORADO));
    d.ElementoSeInformado(QStringLiteral("textoLivreMunicipioNaturalidade"), f.TEXTOLIVREMUNICIPIONATURALIDADE);
    d.Fecha();
}

// An element that says whether its value is missing.
void Ignorado(TDocumentoMovimentoSIRC& d, const char* p_Nome, bool p_Flag, const QString& p_Valor)
{
    // An empty value counts as missing whatever the flag says, and a raised flag prevails over a
    // value that is filled in.
    d.Elemento(QLatin1String(p_Nome), LogicoSIRC(p_Flag || p_Valor.isEmpty()));
}

}  // namespace

// Reads the dataset's current row and does not move it. The columns read first have the same name
// for both kinds of record; after them a transcription reads its own names and returns, and a
// registration reads its longer list. Fields that a transcription does not read keep their initial
// values, which AdicionaRegistroOBITO then treats as not given.
TValoresObitoSIRC ValoresObitoSIRC(const TDataSetMemoria& ds, bool p_Transcricao)
{
    TValoresObitoSIRC v;
    v.LIVROOBITO = ColunaInteiroSIRC(ds, "LIVROOBITO");
    v.FOLHAOBITO = ColunaInteiroSIRC(ds, "FOLHAOBITO");
    v.ORDEMOBITO = ColunaInteiroSIRC(ds, "ORDEMOBITO");
    v.OBSERVACAO = ColunaTextoSIRC(ds, "OBSERVACAO");
    v.DATANASC = ColunaDataSIRC(ds, "DATANASC");
    v.HORAOBITO = ColunaDataSIRC(ds, "HORAOBITO");
    v.PAIS = ColunaTextoSIRC(ds, "PAIS");
    v.SEXO = ColunaTextoSIRC(ds, "SEXO");
    v.CPF = ColunaTextoSIRC(ds, "CPF");
    v.O_CNH = ColunaTextoSIRC(ds, "O_CNH");
    v.O_CNH_UF = ColunaTextoSIRC(ds, "O_CNH_UF");
    v.O_CNH_EXPEDICAO = ColunaDataSIRC(ds, "O_CNH_EXPEDICAO");
    v.O_RG_EXPEDICAO = ColunaDataSIRC(ds, "O_RG_EXPEDICAO");
    v.PAIS_OBITO = ColunaTextoSIRC(ds, "PAIS_OBITO");
    v.NOMECEMITERIO = ColunaTextoSIRC(ds, "NOMECEMITERIO");
    v.NOMEMEDICO = ColunaTextoSIRC(ds, "NOMEMEDICO");
    v.DECLARANTE = ColunaTextoSIRC(ds, "DECLARANTE");
    if (p_Transcricao) {
        v.DATAREGISTRO = ColunaDataSIRC(ds, "DATA_REGISTRO");
        v.NOME = ColunaTextoSIRC(ds, "NOME_FALECIDO");
        v.NOMEPAI = ColunaTextoSIRC(ds, "NOME_PAI");
        v.NOMEMAE = ColunaTextoSIRC(ds, "NOME_MAE");
        v.DATAOBITO = ColunaDataSIRC(ds, "DATA_OBITO");
        // The RG and, below, the RNE come under other column names than in a registration, but end
        // in the same fields, so the rest of the code need not know the origin.
        v.RG_NUMERO = ColunaTextoSIRC(ds, "O_RG");
        v.RG_ORGAOEMISSOR = ColunaTextoSIRC(ds, "O_RG_ORGAOEMISSOR");
        v.RG_UF = ColunaTextoSIRC(ds, "O_RG_UF");
        // "A" is the unit for years. The transcription reads no age, so the record's age stays
        // empty even though the unit allows it.
        v.UDVIDA = QStringLiteral("A");
        v.ESTADOCIVILFALECIDO = ColunaTextoSIRC(ds, "ESTADOCIVIL");
        v.ERAELEITOR = ColunaTextoSIRC(ds, "ELEITOR");
        // Not one of the codes a registration has: AdicionaRegistroOBITO compares with "2" for a
        // violent death, so this word comes out as "NATURAL".
        v.NATUREZAOBITO = QStringLiteral("NATURAL");
        v.CAUSAMORTE = ColunaTextoSIRC(ds, "CAUSAOBITO");
        v.RNE = ColunaTextoSIRC(ds, "O_RNE");
        // Addresses, work card, passport, PIS, benefits, skin colour and the declarant's documents
        // are read below, so a transcription has none of them.
        return v;
    }
    v.DATAREGISTRO = ColunaDataSIRC(ds, "DATAREGISTRO");
    v.NOME = ColunaTextoSIRC(ds, "NOME");
    v.NOMEPAI = ColunaTextoSIRC(ds, "NOMEPAI");
    v.O_PROFISSAOPAI = ColunaTextoSIRC(ds, "O_PROFISSAOPAI");
    v.IBGE_NATPAI = ColunaTextoSIRC(ds, "IBGE_NATPAI");
    v.PAIS_PAI = ColunaTextoSIRC(ds, "PAIS_PAI");
    v.PAI_CIDADENAT = ColunaTextoSIRC(ds, "PAI_CIDADENAT");
    v.PAI_UFNAT = ColunaTextoSIRC(ds, "PAI_UFNAT");
    v.NOMEMAE = ColunaTextoSIRC(ds, "NOMEMAE");
    v.O_PROFISSAOMAE = ColunaTextoSIRC(ds, "O_PROFISSAOMAE");
    v.IBGE_NATMAE = ColunaTextoSIRC(ds, "IBGE_NATMAE");
    v.PAIS_MAE = ColunaTextoSIRC(ds, "PAIS_MAE");
    v.MAE_CIDADENAT = ColunaTextoSIRC(ds, "MAE_CIDADENAT");
    v.MAE_UFNAT = ColunaTextoSIRC(ds, "MAE_UFNAT");
    v.DATAOBITO = ColunaDataSIRC(ds, "DATAOBITO");
    v.IBGE_NAT = ColunaTextoSIRC(ds, "IBGE_NAT");
    v.ENDERECO = ColunaTextoSIRC(ds, "ENDERECO");
    v.NUMEROPREDIO = ColunaTextoSIRC(ds, "NUMEROPREDIO");
    v.BAIRRO = ColunaTextoSIRC(ds, "BAIRRO");
    v.COMPLEMENTO = ColunaTextoSIRC(ds, "COMPLEMENTO");
    v.IBGE_RES = ColunaTextoSIRC(ds, "IBGE_RES");
    v.TITULOELEITORAL = ColunaTextoSIRC(ds, "TITULOELEITORAL");
    v.RG_NUMERO = ColunaTextoSIRC(ds, "RG_NUMERO");
    v.RG_ORGAOEMISSOR = ColunaTextoSIRC(ds, "RG_ORGAOEMISSOR");
    v.RG_UF = ColunaTextoSIRC(ds, "RG_UF");
    v.RACA_COR = ColunaTextoSIRC(ds, "RACA_COR");
    v.IDADE = ColunaTextoSIRC(ds, "IDADE");
    // The unit of IDADE. Both are needed, since the age is used only when the unit is years.
    v.UDVIDA = ColunaTextoSIRC(ds, "UDVIDA");
    v.ESTADOCIVILFALECIDO = ColunaTextoSIRC(ds, "ESTADOCIVILFALECIDO");
    v.ERAELEITOR = ColunaTextoSIRC(ds, "ERAELEITOR");
    v.NB_INSS = ColunaTextoSIRC(ds, "NB_INSS");
    v.NB_INSS2 = ColunaTextoSIRC(ds, "NB_INSS2");
    v.NB_INSS3 = ColunaTextoSIRC(ds, "NB_INSS3");
    v.PIS_PASEP = ColunaTextoSIRC(ds, "PIS_PASEP");
    v.O_PIS_NIT_EXPEDICAO = ColunaDataSIRC(ds, "O_PIS_NIT_EXPEDICAO");
    v.O_CTPS_NUMERO = ColunaTextoSIRC(ds, "O_CTPS_NUMERO");
    v.O_CTPS_SERIE = ColunaTextoSIRC(ds, "O_CTPS_SERIE");
    v.O_CTPS_UF = ColunaTextoSIRC(ds, "O_CTPS_UF");
    v.O_CTPS_EMISSAO = ColunaDataSIRC(ds, "O_CTPS_EMISSAO");
    v.O_PASSAPORTE = ColunaTextoSIRC(ds, "O_PASSAPORTE");
    v.O_PASSAPORTE_EXPEDICAO = ColunaDataSIRC(ds, "O_PASSAPORTE_EXPEDICAO");
    v.LOCALFALECIMENTO = ColunaTextoSIRC(ds, "LOCALFALECIMENTO");
    v.O_NOMELOCALOBITO = ColunaTextoSIRC(ds, "O_NOMELOCALOBITO");
    v.NATUREZAOBITO = ColunaTextoSIRC(ds, "NATUREZAOBITO");
    v.O_NUMEROPREDIOOBITO = ColunaTextoSIRC(ds, "O_NUMEROPREDIOOBITO");
    v.O_COMPLLOCAL_OBITO = ColunaTextoSIRC(ds, "O_COMPLLOCAL_OBITO");
    v.O_BAIRROOBITO = ColunaTextoSIRC(ds, "O_BAIRROOBITO");
    v.IBGE_OBITO = ColunaTextoSIRC(ds, "IBGE_OBITO");
    v.CAUSAMORTE = ColunaTextoSIRC(ds, "CAUSAMORTE");
    v.LOCALOBITO = ColunaTextoSIRC(ds, "LOCALOBITO");
    // The declarant's documents have the same make-up as those of the deceased, which lets
    // PreencheRGCNHCTPS fill both.
    v.DECL_RG_NUMERO = ColunaTextoSIRC(ds, "DECL_RG_NUMERO");
    v.DECL_RG_ORGAO = ColunaTextoSIRC(ds, "DECL_RG_ORGAO");
    v.DECL_RG_UF = ColunaTextoSIRC(ds, "DECL_RG_UF");
    v.O_DECL_RG_EXPEDICAO = ColunaDataSIRC(ds, "O_DECL_RG_EXPEDICAO");
    v.DECL_CPF = ColunaTextoSIRC(ds, "DECL_CPF");
    v.O_DECL_CNH = ColunaTextoSIRC(ds, "O_DECL_CNH");
    v.O_DECL_CNH_UF = ColunaTextoSIRC(ds, "O_DECL_CNH_UF");
    v.O_DECL_CNH_EXPEDICAO = ColunaDataSIRC(ds, "O_DECL_CNH_EXPEDICAO");
    v.O_DECL_CTPS_NUMERO = ColunaTextoSIRC(ds, "O_DECL_CTPS_NUMERO");
    v.O_DECL_CTPS_SERIE = ColunaTextoSIRC(ds, "O_DECL_CTPS_SERIE");
    v.O_DECL_CTPS_UF = ColunaTextoSIRC(ds, "O_DECL_CTPS_UF");
    v.O_DECL_CTPS_EMISSAO = ColunaDataSIRC(ds, "O_DECL_CTPS_EMISSAO");
    v.DECL_OBITO = ColunaTextoSIRC(ds, "DECL_OBITO");
    v.RNE = ColunaTextoSIRC(ds, "RNE");
    return v;
}

TLinhasCandidatoSIRC LinhasObitoSIRC(TDataSetMemoria& p_DataSet, bool p_Transcricao)
{
    // CODOBITO is the column that identifies a death among registration rows.
    return LinhasCandidatoSIRC(p_DataSet, p_Transcricao, QStringLiteral("CODOBITO"));
}

// Adds to p_Lista the record of one death, built from v, and answers a pointer to it, or nullptr
// when the head could not be added. The dataset is used only to reach the rows of the record; the
// values come from v, which must have been read from the same candidate.
TSIRC_RC_OBITO* AdicionaRegistroOBITO(TSIRC_RC_OBITOList& p_Lista, TDataSetMemoria& p_DataSet, const QString& p_Acervo,
                                      const QString& p_CNS, const QString& p_Matricula, bool p_Transcricao,
                                      const TValoresObitoSIRC& v, std::vector<TRecusaSIRC>& p_Recusas)
{
    // Constant, unlike in a birth record: a death has no court data to add to the common head.
    const TCabecalhoSIRC c = CabecalhoSIRC(p_Acervo, p_CNS, p_Matricula, v.DATAREGISTRO, v.OBSERVACAO);
    // What identifies the record to the clerk: the name, with book, page and entry number as text.
    const TIdentificacaoSIRC id{v.NOME, QString::number(v.LIVROOBITO), QString::number(v.FOLHAOBITO),
                                QString::number(v.ORDEMOBITO)};
    TSIRC_RC_OBITO* r = AdicionaCabecalhoObitoSIRC(p_Lista, LinhasObitoSIRC(p_DataSet, p_Transcricao), c, id, p_Recusas);
    // Without a head there is no record to fill, so the function stops before touching any field.
    if (!r)
        return nullptr;
    // Becomes true at the first missing value and stays so; it is joined with the parents' answers
    // at the end.
    bool j = false;
    // Marks the value missing and asks for the justification.
    const auto falta = [&j](bool& p_Flag, bool p_Falta) {
        // The flag is assigned in both cases, so a value that is present also clears it. The total
        // j, in contrast, can only go up.
        p_Flag = p_Falta;
        j = j || p_Falta;
    };
    r->NOME = LimpaTextoSIRC(v.NOME).left(100).trimmed();
    r->NOMEESPECIAL = VerificaNomeEspecial(r->NOME);
    // The text must be final before it is tested, so each call to falta comes after the assignment
    // of its value.
    falta(r->NOMEIGNORADO, r->NOME.isEmpty());
    r->DATANASCIMENTOFALECIDO = DataCompletaInformadaSIRC(v.DATANASC);
    // The age goes only without a birth date, and only in years.
    if (r->DATANASCIMENTOFALECIDO.isEmpty() && v.UDVIDA == QStringLiteral("A"))
        r->IDADE = v.IDADE.trimmed();
    // A known age does not make up for the birth date: the date is still marked ignored and asks
    // for the justification.
    falta(r->DATANASCIMENTOFALECIDOIGNORADA, r->DATANASCIMENTOFALECIDO.isEmpty());
    // The death date goes as dd/MM/yyyy, while the birth date above goes in the long form with
    // time and offset.
    r->DATAOBITO = DataCurtaSIRC(v.DATAOBITO);
    falta(r->DATAOBITOIGNORADA, r->DATAOBITO.isEmpty());
    // A time of 00:00 cannot be told from one not filled in, so a death at midnight is recorded as
    // having an unknown time.
    if (v.HORAOBITO.ParteHora().Valor() > 0)
        r->HORAOBITO = HoraSIRC(v.HORAOBITO);
    falta(r->HORAOBITOIGNORADA, r->HORAOBITO.isEmpty());
    r->TRANSCRICAO_OBITO = p_Transcricao;
    if (p_Transcricao) {
        // The row brings no address abroad, so both are marked missing without a test. As a result
        // every transcription of a death asks for the justification.
        falta(r->DOMICILIOESTRANGEIROFALECIDOIGNORADO, true);
        falta(r->ENDERECOLOCALOBITOESTRANGEIROIGNORADO, true);
        r->PAISFALECIMENTO = PaisSIRC(v.PAIS_OBITO);
    } else {
        // Trimmed before the cut, so that blanks at the start do not take the place of digits.
        r->DECLARACAOOBITO = v.DECL_OBITO.trimmed().left(9);
        falta(r->DECLARACAOOBITOIGNORADA, r->DECLARACAOOBITO.isEmpty());
        r->TIPOLOCALOBITO = TipoLocalObito(v.LOCALFALECIMENTO);
        // A code outside the table is handled like an empty one: both leave the type empty and ask
        // for the justification.
        falta(r->TIPOLOCALOBITOIGNORADO, r->TIPOLOCALOBITO.isEmpty());
        // The specific name of the place has preference; LOCALOBITO replaces it when it is empty.
        // The name is marked ignored only if both are empty.
        r->NOMELOCALOBITO = v.O_NOMELOCALOBITO.isEmpty() ? v.LOCALOBITO : v.O_NOMELOCALOBITO;
        falta(r->NOMELOCALOBITOIGNORADO, r->NOMELOCALOBITO.isEmpty());
        r->LUGARFALECIMENTO = v.LOCALOBITO;
        r->NUMEROLOGRADOUROOBITO = v.O_NUMEROPREDIOOBITO.trimmed();
        falta(r->NUMEROLOGRADOUROOBITOIGNORADO, r->NUMEROLOGRADOUROOBITO.isEmpty());
        r->COMPLEMENTOLOGRADOUROOBITO = v.O_COMPLLOCAL_OBITO.trimmed();
        r->BAIRROOBITO = v.O_BAIRROOBITO.trimmed();
        // From here to BAIRRO the address is that of the deceased's residence, not of the place of
        // death handled just above.
        r->LOGRADOURO = v.ENDERECO.trimmed();
        falta(r->LOGRADOUROIGNORADO, r->LOGRADOURO.isEmpty());
        r->NUMEROLOGRADOURO = v.NUMEROPREDIO.trimmed();
        falta(r->NUMEROLOGRADOUROIGNORADO, r->NUMEROLOGRADOURO.isEmpty());
        r->COMPLEMENTOLOGRADOURO = v.COMPLEMENTO.trimmed();
        r->BAIRRO = v.BAIRRO.trimmed();
        // Residence and place of death have separate municipality codes, each with its own flag. A
        // stored code that MunicipioSIRC does not accept gives an empty text and counts as
        // missing.
        r->CODIGOIBGEMUNICIPIOLOGRADOURO = MunicipioSIRC(v.IBGE_RES);
        falta(r->CODIGOIBGEMUNICIPIOLOGRADOUROIGNORADO, r->CODIGOIBGEMUNICIPIOLOGRADOURO.isEmpty());
        r->CODIGOIBGEMUNICIPIOLOGRADOUROOBITO = MunicipioSIRC(v.IBGE_OBITO);
        falta(r->CODIGOIBGEMUNICIPIOLOGRADOUROOBITOIGNORADO, r->CODIGOIBGEMUNICIPIOLOGRADOUROOBITO.isEmpty());
        // The municipality of birth makes sense only for someone born in Brazil, and the test is
        // on the country's name, not on its code. Its absence raises no flag and asks for nothing.
        if (v.PAIS.trimmed() == QStringLiteral("BRASIL"))
            r->CODIGOIBGEMUNICIPIONATURALIDADE = v.IBGE_NAT.left(6).trimmed();
    }
    r->LUGARSEPULTAMENTOCEMITERIO = v.NOMECEMITERIO.trimmed();
    falta(r->LUGARSEPULTAMENTOCEMITERIOIGNORADO, r->LUGARSEPULTAMENTOCEMITERIO.isEmpty());
    r->SEXO = SexoSIRC(v.SEXO);
    // SexoSIRC answers one of two words for any input, so there is never a missing sex to declare.
    r->SEXOIGNORADO = false;
    r->CORPELE = CorPele(v.RACA_COR);
    falta(r->CORPELEIGNORADA, r->CORPELE.isEmpty());
    r->NUMEROBENEFICIO_1 = v.NB_INSS.trimmed();
    r->NUMEROBENEFICIO_2 = v.NB_INSS2.trimmed();
    r->NUMEROBENEFICIO_3 = v.NB_INSS3.trimmed();
    // One number among the three is enough; the benefits are missing only when all are blank.
    falta(r->BENEFICIOSPREVIDENCIARIOSIGNORADO,
          r->NUMEROBENEFICIO_1.isEmpty() && r->NUMEROBENEFICIO_2.isEmpty() && r->NUMEROBENEFICIO_3.isEmpty());
    TDocumentosSIRC& fal = r->DOC_FAL;
    // The arguments go by position, in groups of RG, CNH and work card, and most have the same
    // type. For a transcription the work card values are empty, so that group is not filled.
    PreencheRGCNHCTPS(fal, v.RG_NUMERO, v.RG_ORGAOEMISSOR, v.RG_UF, v.O_RG_EXPEDICAO, v.O_CNH, v.O_CNH_UF,
                      v.O_CNH_EXPEDICAO, v.O_CTPS_NUMERO, v.O_CTPS_SERIE, v.O_CTPS_UF, v.O_CTPS_EMISSAO);
    fal.CPF = v.CPF.trimmed();
    fal.TITULOELEITOR = v.TITULOELEITORAL.trimmed();
    // As with the other documents, the issue date is kept only together with a number.
    if (!v.PIS_PASEP.trimmed().isEmpty()) {
        fal.PIS_PASEP = v.PIS_PASEP.trimmed();
        fal.PIS_EMISSAO = DataCompletaInformadaSIRC(v.O_PIS_NIT_EXPEDICAO);
    }
    if (!v.O_PASSAPORTE.trimmed().isEmpty()) {
        fal.PASSAPORTE_NUMERO = v.O_PASSAPORTE.trimmed();
        fal.PASSAPORTE_DATAEMISSAO = DataCompletaInformadaSIRC(v.O_PASSAPORTE_EXPEDICAO);
    }
    fal.RNE_NUMERO = v.RNE.trimmed();
    // A longer cause of death is cut at 1024 characters, and the trim then removes a blank left at
    // the end.
    r->CAUSAMORTECONHECIDA = v.CAUSAMORTE.left(1024).trimmed();
    falta(r->CAUSAMORTECONHECIDAIGNORADA, r->CAUSAMORTECONHECIDA.isEmpty());
    r->NOMEATESTANTEPRIMARIO = v.NOMEMEDICO.trimmed();
    // Only code "2" is a violent death. Any other value, an empty one included, is written as
    // natural, and so the type is never marked ignored.
    r->TIPOMORTE = v.NATUREZAOBITO == QStringLiteral("2") ? QStringLiteral("VIOLENTA") : QStringLiteral("NATURAL");
    r->TIPOMORTEIGNORADO = false;
    r->ESTADOCIVIL = EstadoCivil(v.ESTADOCIVILFALECIDO);
    // Compares with the word because EstadoCivil does not answer an empty text.
    falta(r->ESTADOCIVILIGNORADO, r->ESTADOCIVIL == QStringLiteral("IGNORADO"));
    r->NACIONALIDADE = PaisSIRC(v.PAIS);
    falta(r->NACIONALIDADEIGNORADA, r->NACIONALIDADE.isEmpty());
    r->ELEITOR = v.ERAELEITOR == QStringLiteral("S");
    r->NOMEDECLARANTE = v.DECLARANTE.trimmed();
    // The test is made on the trimmed name; unlike the name of the deceased, this one does not go
    // through LimpaTextoSIRC.
    r->NOMEDECLARANTEESPECIAL = VerificaNomeEspecial(r->NOMEDECLARANTE);
    falta(r->NOMEDECLARANTEIGNORADO, r->NOMEDECLARANTE.isEmpty());
    TDocumentosSIRC& decl = r->DOC_DECL;
    // Only these three kinds and the CPF are filled for the declarant. PIS, passport, RNE and
    // voter's card are for the deceased.
    PreencheRGCNHCTPS(decl, v.DECL_RG_NUMERO, v.DECL_RG_ORGAO, v.DECL_RG_UF, v.O_DECL_RG_EXPEDICAO, v.O_DECL_CNH,
                      v.O_DECL_CNH_UF, v.O_DECL_CNH_EXPEDICAO, v.O_DECL_CTPS_NUMERO, v.O_DECL_CTPS_SERIE,
                      v.O_DECL_CTPS_UF, v.O_DECL_CTPS_EMISSAO);
    decl.CPF = v.DECL_CPF;
    // Called outside the final condition on purpose: inside it, a value already missing would end
    // the evaluation and the parent would not be filled.
    const bool mae = PreencheFiliacao(r->MAE, {v.NOMEMAE, v.O_PROFISSAOMAE, v.IBGE_NATMAE, v.PAIS_MAE, v.MAE_CIDADENAT,
                                              v.MAE_UFNAT, QStringLiteral("FEMININO")});
    const bool pai = PreencheFiliacao(r->PAI, {v.NOMEPAI, v.O_PROFISSAOPAI, v.IBGE_NATPAI, v.PAIS_PAI, v.PAI_CIDADENAT,
                                              v.PAI_UFNAT, QStringLiteral("MASCULINO")});
    // The row has one country for the deceased too, so nationality and country of birth are
    // missing together.
    r->PAISNASCIMENTO = r->NACIONALIDADE;
    falta(r->PAISNASCIMENTOIGNORADO, r->PAISNASCIMENTO.isEmpty());
    r->MUNICIPIONATURALIDADEIGNORADODUPLO = false;
    // Joins what the record itself lacks with what each parent lacks; one missing value anywhere
    // is enough.
    r->JUSTIFICARIGNORADO = j || mae || pai;
    return r;
}

void GravaElementosObitoSIRC(TDocumentoMovimentoSIRC& d, const TSIRC_RC_OBITO& r)
{
    // Decides the elements that belong to only one kind: benefit numbers for a registration, the
    // address abroad for a transcription.
    const bool transcricao = r.TRANSCRICAO_OBITO;
    d.Elemento(QStringLiteral("bairro"), r.BAIRRO);
    d.Elemento(QStringLiteral("bairroObito"), r.BAIRROOBITO);
    bool beneficios = false;
    if (!transcricao) {
        // One block for each number filled in. With the first and the third given, two blocks are
        // written and the empty second one is passed over.
        for (const QString& n : {r.NUMEROBENEFICIO_1, r.NUMEROBENEFICIO_2, r.NUMEROBENEFICIO_3}) {
            if (n.isEmpty())
                continue;
            d.Abre(QStringLiteral("beneficiosPrevidenciarios"));
            d.Elemento(QStringLiteral("numeroBeneficio"), n);
            d.Fecha();
            beneficios = true;
        }
    }
    // Based on what was really written and not on the record's flag, so a transcription always
    // declares its benefits ignored.
    d.Elemento(QStringLiteral("beneficiosPrevidenciariosIgnorado"), LogicoSIRC(!beneficios));
    d.Elemento(QStringLiteral("causaMorteConhecida"), r.CAUSAMORTECONHECIDA);
    d.Elemento(QStringLiteral("causaMorteConhecidaIgnorada"), LogicoSIRC(r.CAUSAMORTECONHECIDA.isEmpty()));
    d.ElementoSeInformado(QStringLiteral("codigoIBGEMunicipioLogradouro"), r.CODIGOIBGEMUNICIPIOLOGRADOURO);
    // Each optional value is followed by its mark, and Ignorado keeps the two from contradicting
    // each other when the value is empty.
    Ignorado(d, "codigoIBGEMunicipioLogradouroIgnorado", r.CODIGOIBGEMUNICIPIOLOGRADOUROIGNORADO,
             r.CODIGOIBGEMUNICIPIOLOGRADOURO);
    d.ElementoSeInformado(QStringLiteral("codigoIBGEMunicipioLogradouroObito"), r.CODIGOIBGEMUNICIPIOLOGRADOUROOBITO);
    Ignorado(d, "codigoIBGEMunicipioLogradouroObitoIgnorado", r.CODIGOIBGEMUNICIPIOLOGRADOUROOBITOIGNORADO,
             r.CODIGOIBGEMUNICIPIOLOGRADOUROOBITO);
    d.ElementoSeInformado(QStringLiteral("codigoIBGEMunicipioNaturalidade"), r.CODIGOIBGEMUNICIPIONATURALIDADE);
    d.Elemento(QStringLiteral("complementoLogradouro"), r.COMPLEMENTOLOGRADOURO);
    d.Elemento(QStringLiteral("complementoLogradouroObito"), r.COMPLEMENTOLOGRADOUROOBITO);
    d.ElementoSeInformado(QStringLiteral("corPele"), r.CORPELE);
    d.Elemento(QStringLiteral("corPeleIgnorada"),
               LogicoSIRC(r.CORPELEIGNORADA || r.CORPELE.isEmpty() || r.CORPELE == QStringLiteral("IGNORADA")));
    d.ElementoSeInformado(QStringLiteral("dataNascimentoFalecido"), r.DATANASCIMENTOFALECIDO);
    Ignorado(d, "dataNascimentoFalecidoIgnorada", r.DATANASCIMENTOFALECIDOIGNORADA, r.DATANASCIMENTOFALECIDO);
    d.ElementoSeInformado(QStringLiteral("dataObito"), r.DATAOBITO);
    Ignorado(d, "dataObitoIgnorada", r.DATAOBITOIGNORADA, r.DATAOBITO);
    d.Elemento(QStringLiteral("declaracaoObito"), r.DECLARACAOOBITO);
    Ignorado(d, "declaracaoObitoIgnorada", r.DECLARACAOOBITOIGNORADA, r.DECLARACAOOBITO);
    const QString declarante = QStringLiteral("documentosDeclarante"), donoDecl = QStringLiteral("DECLARANTE");
    // The answers of these calls are not used, because the file has no ignored mark for the
    // declarant's documents.
    GravaCPFSIRC(d, declarante, donoDecl, r.DOC_DECL);
    GravaRGSIRC(d, declarante, donoDecl, r.DOC_DECL);
    GravaCNHSIRC(d, declarante, donoDecl, r.DOC_DECL);
    GravaCTPSSIRC(d, declarante, donoDecl, r.DOC_DECL);
    const QString falecido = QStringLiteral("documentosFalecido"), donoFal = QStringLiteral("FALECIDO");
    // Kept apart from the other documents because the CPF has an ignored mark of its own below.
    const bool cpf = GravaCPFSIRC(d, falecido, donoFal, r.DOC_FAL);
    bool outros = GravaRGSIRC(d, falecido, donoFal, r.DOC_FAL);
    // The call stands to the left of || so that it always runs. With outros first, the evaluation
    // would stop after the first document found, and the remaining ones would not be written.
    outros = GravaCNHSIRC(d, falecido, donoFal, r.DOC_FAL) || outros;
    outros = GravaCTPSSIRC(d, falecido, donoFal, r.DOC_FAL) || outros;
    outros = GravaPassaporteSIRC(d, falecido, donoFal, r.DOC_FAL) || outros;
    outros = GravaNITSIRC(d, falecido, donoFal, r.DOC_FAL) || outros;
    outros = GravaRNESIRC(d, falecido, donoFal, r.DOC_FAL) || outros;
    outros = GravaTituloEleitorSIRC(d, falecido, donoFal, r.DOC_FAL) || outros;
    d.Elemento(QStringLiteral("cpfFalecidoIgnorado"), LogicoSIRC(!cpf));
    // A CPF alone leaves the deceased without documents.
    d.Elemento(QStringLiteral("documentosFalecidoIgnorado"), LogicoSIRC(!outros));
    d.Elemento(QStringLiteral("eleitor"), LogicoSIRC(r.ELEITOR));
    if (transcricao) {
        d.Elemento(QStringLiteral("enderecoLocalObitoEstrangeiro"), r.ENDERECOLOCALOBITOESTRANGEIRO);
        Ignorado(d, "enderecoLocalObitoEstrangeiroIgnorado", r.ENDERECOLOCALOBITOESTRANGEIROIGNORADO,
                 r.ENDERECOLOCALOBITOESTRANGEIRO);
    }
    // "IGNORADO" is how the record says that the status is unknown; it is not written as a status,
    // only turned into the mark below.
    const bool estadoCivil = !r.ESTADOCIVIL.isEmpty() && r.ESTADOCIVIL != QStringLiteral("IGNORADO");
    if (estadoCivil)
        d.Elemento(QStringLiteral("estadoCivil"), r.ESTADOCIVIL);
    d.Elemento(QStringLiteral("estadoCivilIgnorado"), LogicoSIRC(r.ESTADOCIVILIGNORADO || !estadoCivil));
    // Mother first, then father, each with a block even when unnamed.
    GravaFiliacao(d, r.MAE);
    GravaFiliacao(d, r.PAI);
    d.ElementoSeInformado(QStringLiteral("horaObito"), r.HORAOBITO);
    Ignorado(d, "horaObitoIgnorada", r.HORAOBITOIGNORADA, r.HORAOBITO);
    // Filled only when the birth date is missing and the age is in years. No ignored mark goes
    // with it.
    d.ElementoSeInformado(QStringLiteral("idade"), r.IDADE);
    d.ElementoSeInformado(QStringLiteral("logradouro"), r.LOGRADOURO);
    Ignorado(d, "logradouroIgnorado", r.LOGRADOUROIGNORADO, r.LOGRADOURO);
    d.Elemento(QStringLiteral("logradouroObitoIgnorado"), LogicoSIRC(true));
    d.Elemento(QStringLiteral("lugarFalecimento"), QString());
    d.ElementoSeInformado(QStringLiteral("lugarSepultamentoCemiterio"), r.LUGARSEPULTAMENTOCEMITERIO);
    Ignorado(d, "lugarSepultamentoCemiterioIgnorado", r.LUGARSEPULTAMENTOCEMITERIOIGNORADO, r.LUGARSEPULTAMENTOCEMITERIO);
    d.ElementoSeInformado(QStringLiteral("nacionalidade"), r.NACIONALIDADE);
    Ignorado(d, "nacionalidadeIgnorada", r.NACIONALIDADEIGNORADA, r.NACIONALIDADE);
    d.Elemento(QStringLiteral("nome"), r.NOME);
    d.Elemento(QStringLiteral("nomeEspecial"), LogicoSIRC(r.NOMEESPECIAL));
    d.Elemento(QStringLiteral("nomeAtestantePrimario"), r.NOMEATESTANTEPRIMARIO);
    d.Elemento(QStringLiteral("nomeDeclarante"), r.NOMEDECLARANTE);
    d.Elemento(QStringLiteral("nomeDeclaranteEspecial"), LogicoSIRC(r.NOMEDECLARANTEESPECIAL));
    d.Elemento(QStringLiteral("nomeDeclaranteIgnorado"), LogicoSIRC(r.NOMEDECLARANTEIGNORADO));
    d.Elemento(QStringLiteral("nomeIgnorado"), LogicoSIRC(r.NOMEIGNORADO));
    d.ElementoSeInformado(QStringLiteral("nomeLocalObito"), r.NOMELOCALOBITO);
    Ignorado(d, "nomeLocalObitoIgnorado", r.NOMELOCALOBITOIGNORADO, r.NOMELOCALOBITO);
    d.ElementoSeInformado(QStringLiteral("numeroLogradouro"), r.NUMEROLOGRADOURO);
    Ignorado(d, "numeroLogradouroIgnorado", r.NUMEROLOGRADOUROIGNORADO, r.NUMEROLOGRADOURO);
    d.ElementoSeInformado(QStringLiteral("numeroLogradouroObito"), r.NUMEROLOGRADOUROOBITO);
    Ignorado(d, "numeroLogradouroObitoIgnorado", r.NUMEROLOGRADOUROOBITOIGNORADO, r.NUMEROLOGRADOUROOBITO);
    // Filled only for a transcription; a registration leaves the country of death empty.
    d.ElementoSeInformado(QStringLiteral("paisFalecimento"), r.PAISFALECIMENTO);
    d.ElementoSeInformado(QStringLiteral("paisNascimento"), r.PAISNASCIMENTO);
    Ignorado(d, "paisNascimentoIgnorado", r.PAISNASCIMENTOIGNORADO, r.PAISNASCIMENTO);
    d.Elemento(QStringLiteral("sexo"), r.SEXO);
    d.Elemento(QStringLiteral("sexoIgnorado"), LogicoSIRC(r.SEXOIGNORADO));
    d.ElementoSeInformado(QStringLiteral("tipoLocalObito"), r.TIPOLOCALOBITO);
    Ignorado(d, "tipoLocalObitoIgnorado", r.TIPOLOCALOBITOIGNORADO, r.TIPOLOCALOBITO);
    d.Elemento(QStringLiteral("tipoMorte"), r.TIPOMORTE);
    // The record always has a type of death when built by AdicionaRegistroOBITO, so the flag is
    // written as it stands, without looking at the value.
    d.Elemento(QStringLiteral("tipoMorteIgnorado"), LogicoSIRC(r.TIPOMORTEIGNORADO));
}

void TSIRC_RC_OBITOList::GravaRegistros_Obito_XML(TDocumentoMovimentoSIRC& p_ArqXML, const QString& p_Operacao) const
{
    // The shared writer goes through the list; the pointer to member shows where a death keeps its
    // annotations. The first function writes the elements of each record, and the second is empty
    // because a death adds nothing at that point.
    GravaRegistrosSIRC(p_ArqXML, *this, &TSIRC_RC_OBITO::AVERBACOESOBITO, p_Operacao,
                       [&](const TSIRC_RC_OBITO& r) { GravaElementosObitoSIRC(p_ArqXML, r); }, [](const TSIRC_RC_OBITO&) {});
}
