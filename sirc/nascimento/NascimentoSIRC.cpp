/*
 * Builds the birth records of a movement and writes their elements. ValoresNascimentoSIRC copies a
 * row into plain values, AdicionaRegistroNASCIMENTO turns those values into a record with both
 * parents, and GravaRegistros_Nascimento_XML later writes the list. The values must be read before
 * the record is added, because adding it moves the dataset's cursor over the annotation rows.
 * Missing data shows in two ways: an ignored flag beside the value, and JUSTIFICARIGNORADO on the
 * record when the missing value is one that asks for a justification.
 */
#include "sirc/nascimento/NascimentoSIRC.h"

#include "core/data/DataSetMemoria.h"
#include "sirc/movimento/DocumentoMovimentoSIRC.h"
#include "sirc/movimento/TextoSIRC.h"

namespace {

// Brazil's numeric country code, compared as text with what PaisSIRC answers, so the leading zero
// must stay.
const QString BRASIL = QStringLiteral("076");

// What the row gives of one parent.
struct TPaiMaeSIRC {
    // Filled by position from the brace lists in AdicionaRegistroNASCIMENTO. Nearly all fields are
    // strings, so a change of order here without the same change there would still compile and put
    // values in the wrong places.
    QString Nome;
    TDateTime DataNascimento;
    int Idade;
    QString Naturalidade, Cidade, UF, Nacionalidade;
    QString CPF, RG, Orgao, UFRG, Profissao;
    QString Avo, Avoh;  // grandmother, grandfather
    QString Sexo;
};

TProgenitorSIRC Progenitor(const QString& p_Nome, const QString& p_Sexo)
{
    // The placeholder test reads the name as it came from the row, while the name kept is the
    // cleaned one. A blank name gives an empty NOME, which GravaProgenitor takes as no grandparent
    // to write.
    return {LimpaTextoSIRC(p_Nome).trimmed(), VerificaNomeEspecial(p_Nome), p_Sexo};
}

// One parent; false when a value SIRC expects is missing.
bool PreencheFiliacao(TFiliacaoNascimentoSIRC& f, TPaiMaeSIRC p)
{
    bool justifica = false;
    // Trimmed again after the cut, because the hundredth character may be a blank between two
    // names.
    f.NOME = LimpaTextoSIRC(p.Nome).left(100).trimmed();
    f.NOMEIGNORADO = f.NOME.isEmpty();
    f.NOMEESPECIAL = VerificaNomeEspecial(f.NOME);
    // Without a name the other data of the parent is not trusted to belong to anyone: the copy in
    // p is emptied, so that the assignments below find nothing and raise their ignored flags by
    // the common path. The birth date needs no clearing, since only the other branch copies it.
    // This is why p is taken by value.
    if (f.NOMEIGNORADO) {
        justifica = true;
        p.CPF.clear();
        p.RG.clear();
        p.Orgao.clear();
        p.UFRG.clear();
        p.Idade = 0;
        p.Nacionalidade.clear();
        p.Avo.clear();
        p.Avoh.clear();
    } else {
        f.CODIGOIBGEMUNICIPIONATURALIDADE = MunicipioSIRC(p.Naturalidade);
        f.DATANASCIMENTO = DataCompletaInformadaSIRC(p.DataNascimento);
    }
    // The text of the occupation is not passed on; any text at all becomes the "not coded" code. A
    // blank one is marked ignored and asks for the justification.
    if (!p.Profissao.trimmed().isEmpty()) {
        f.CODIGOOCUPACAOSDC = OCUPACAO_NAO_CODIFICADA_SIRC;
    } else {
        f.CODIGOOCUPACAOSDCIGNORADO = true;
        justifica = true;
    }
    // Read from the converted text, so it must come after the branch above that may fill it.
    f.DATANASCIMENTOIGNORADA = f.DATANASCIMENTO.isEmpty();
    f.DOC.CPF = p.CPF.trimmed();
    f.DOC.NUMERO = p.RG.trimmed();
    f.DOC.ORGAOEMISSAO = OrgaoEmissorSIRC(p.Orgao);
    f.DOC.UFEMISSAO = UFSIRC(p.UFRG);
    f.DOC.TIPO = QStringLiteral("RG");
    f.DOC.DONO = QStringLiteral("FILIACAO_NASCIMENTO");
    // An age of 0 stands for one not stated, so it gives an empty text and the ignored flag. An
    // age of 34 gives "34".
    f.IDADE = p.Idade >= 1 ? QString::number(p.Idade) : QString();
    f.IDADEIGNORADA = f.IDADE.isEmpty();
    f.NACIONALIDADE = PaisSIRC(p.Nacionalidade);
    f.NACIONALIDADEIGNORADA = f.NACIONALIDADE.isEmpty();
    // The row has one country for each parent, and it serves both as nationality and as country of
    // birth.
    f.PAISNASCIMENTO = f.NACIONALIDADE;
    f.PAISNASCIMENTOIGNORADO = f.PAISNASCIMENTO.isEmpty();
    f.MUNICIPIONATURALIDADEIGNORADODUPLO = false;
    // The free text replaces a municipality code that could not be had, and only for a Brazilian
    // parent. City "SANTOS" and state "SP" give "SANTOS SP"; with both empty the trim leaves an
    // empty text.
    if (f.CODIGOIBGEMUNICIPIONATURALIDADE.isEmpty() && f.NACIONALIDADE == BRASIL)
        f.TEXTOLIVREMUNICIPIONATURALIDADE = (p.Cidade + QLatin1Char(' ') + p.UF).trimmed();
    f.AVOH = Progenitor(p.Avoh, QStringLiteral("MASCULINO"));
    f.AVOM = Progenitor(p.Avo, QStringLiteral("FEMININO"));
    if (f.NOMEIGNORADO)
        f.SEXOIGNORADO = true;
    else
        f.SEXO = p.Sexo;
    // True asks for the justification. A missing birth date is enough even when the age is known,
    // and a missing age is enough even when the date is known. A missing CPF, RG or municipality
    // does not count here.
    return justifica || f.DATANASCIMENTOIGNORADA || f.IDADEIGNORADA || f.NACIONALIDADEIGNORADA;
}

void GravaProgenitor(TDocumentoMovimentoSIRC& d, const TProgenitorSIRC& p)
{
    // A grandparent without a name leaves no trace in the file: there is no ignored mark for one,
    // unlike for the parents.
    if (p.NOME.isEmpty())
        return;
    d.Abre(QStringLiteral("progenitores"));
    d.Elemento(QStringLiteral("nome"), p.NOME);
    d.Elemento(QStringLiteral("nomeEspecial"), LogicoSIRC(p.NOMEESPECIAL));
    d.Elemento(QStringLiteral("sexo"), p.SEXO);
    d.Fecha();
}

void GravaFiliacao(TDocumentoMovimentoSIRC& d, const TFiliacaoNascimentoSIRC& f)
{
    const QString verdadeiro = LogicoSIRC(true);
    d.Abre(QStringLiteral("filiacoesNascimento"));
    // An unnamed parent still gets a block, made of fixed marks and an empty name. The record's
    // other fields are not consulted, so an occupation kept by PreencheFiliacao is not written
    // here.
    if (f.NOME.isEmpty()) {
        for (const char* e : {"codigoOcupacaoSDCIgnorado", "dataNascimentoIgnorada", "cpfIgnorado", "documentosIgnorado",
                              "nacionalidadeIgnorada"})
            d.Elemento(QLatin1String(e), verdadeiro);
        d.Elemento(QStringLiteral("nome"), QString());
        for (const char* e : {"nomeIgnorado", "paisNascimentoIgnorado", "sexoIgnorado"})
            d.Elemento(QLatin1String(e), verdadeiro);
        d.Fecha();
        return;
    }
    // The municipality code belongs to a Brazilian birthplace. With another country, or none, a
    // code held in the record stays out of the file.
    if (f.PAISNASCIMENTO == BRASIL)
        d.ElementoSeInformado(QStringLiteral("codigoIBGEMunicipioNaturalidade"), f.CODIGOIBGEMUNICIPIONATURALIDADE);
    d.ElementoSeInformado(QStringLiteral("codigoOcupacaoSDC"), f.CODIGOOCUPACAOSDC);
    // Flag and value are both looked at, so an empty value is declared ignored even if its flag
    // was never raised. The same pairing is used for the other optional values below.
    d.Elemento(QStringLiteral("codigoOcupacaoSDCIgnorado"),
               LogicoSIRC(f.CODIGOOCUPACAOSDCIGNORADO || f.CODIGOOCUPACAOSDC.isEmpty()));
    d.ElementoSeInformado(QStringLiteral("dataNascimento"), f.DATANASCIMENTO);
    d.Elemento(QStringLiteral("dataNascimentoIgnorada"), LogicoSIRC(f.DATANASCIMENTOIGNORADA || f.DATANASCIMENTO.isEmpty()));
    // The RG and the CPF go in separate blocks of the same name, each written only when its number
    // exists. The issue data of an RG without a number is therefore dropped.
    if (!f.DOC.NUMERO.isEmpty()) {
        d.Abre(QStringLiteral("documentos"));
        d.ElementoSeInformado(QStringLiteral("dataEmissao"), f.DOC.DATAEMISSAO);
        d.ElementoSeInformado(QStringLiteral("descricao"), f.DOC.DESCRICAO);
        d.Elemento(QStringLiteral("dono"), f.DOC.DONO);
        d.Elemento(QStringLiteral("numero"), f.DOC.NUMERO);
        d.ElementoSeInformado(QStringLiteral("numeroSerie"), f.DOC.NUMEROSERIE);
        d.Elemento(QStringLiteral("orgaoEmissao"), f.DOC.ORGAOEMISSAO);
        d.Elemento(QStringLiteral("tipo"), f.DOC.TIPO);
        d.ElementoSeInformado(QStringLiteral("ufEmissao"), f.DOC.UFEMISSAO);
        d.Fecha();
    }
    if (!f.DOC.CPF.isEmpty()) {
        d.Abre(QStringLiteral("documentos"));
        d.Elemento(QStringLiteral("dono"), f.DOC.DONO);
        d.Elemento(QStringLiteral("numero"), f.DOC.CPF);
        d.Elemento(QStringLiteral("tipo"), QStringLiteral("CPF"));
        d.Fecha();
    }
    d.Elemento(QStringLiteral("cpfIgnorado"), LogicoSIRC(f.DOC.CPF.isEmpty()));
    // A CPF alone is no identity document.
    d.Elemento(QStringLiteral("documentosIgnorado"), LogicoSIRC(f.DOC.NUMERO.isEmpty()));
    // The age only stands in for a missing birth date. When the date is known, neither the age nor
    // its ignored mark is written.
    if (f.DATANASCIMENTO.isEmpty()) {
        d.ElementoSeInformado(QStringLiteral("idade"), f.IDADE);
        d.Elemento(QStringLiteral("idadeIgnorada"), LogicoSIRC(f.IDADEIGNORADA || f.IDADE.isEmpty()));
    }
    if (f.MUNICIPIONATURALIDADEIGNORADODUPLO)
        d.Elemento(QStringLiteral("municipioNaturalidadeIgnoradoDuplo"), verdadeiro);
    d.ElementoSeInformado(QStringLiteral("nacionalidade"), f.NACIONALIDADE);
    d.Elemento(QStringLiteral("nacionalidadeIgnorada"), LogicoSIRC(f.NACIONALIDADEIGNORADA || f.NACIONALIDADE.isEmpty()));
    d.Elemento(QStringLiteral("nome"), f.NOME);
    d.Elemento(QStringLiteral("nomeIgnorado"), LogicoSIRC(f.NOMEIGNORADO));
    d.Elemento(QStringLiteral("nomeEspecial"), LogicoSIRC(f.NOMEESPECIAL));
    d.ElementoSeInformado(QStringLiteral("paisNascimento"), f.PAISNASCIMENTO);
    d.Elemento(QStringLiteral("paisNascimentoIgnorado"), LogicoSIRC(f.PAISNASCIMENTOIGNORADO || f.PAISNASCIMENTO.isEmpty()));
    GravaProgenitor(d, f.AVOM);
    GravaProgenitor(d, f.AVOH);
    d.ElementoSeInformado(QStringLiteral("sexo"), f.SEXO);
    d.Elemento(QStringLiteral("sexoIgnorado"), LogicoSIRC(f.SEXOIGNORADO));
    d.ElementoSeInformado(QStringLiteral("textoLivreMunicipioNaturalidade"), f.TEXTOLIVREMUNICIPIONATURALIDADE);
    d.Fecha();
}

}  // namespace

TValoresNascimentoSIRC ValoresNascimentoSIRC(const TDataSetMemoria& ds, bool p_Transcricao)
{
    // The columns read first have the same name in both queries. Those that differ, or that only a
    // registration has, are read in the two parts below.
    TValoresNascimentoSIRC v;
    v.O_LIVRO = ColunaInteiroSIRC(ds, "O_LIVRO");
    v.O_FOLHA = ColunaInteiroSIRC(ds, "O_FOLHA");
    v.O_TERMO = ColunaInteiroSIRC(ds, "O_TERMO");
    v.OBSERVACAO = ColunaTextoSIRC(ds, "OBSERVACAO");
    v.HORANASC = ColunaDataSIRC(ds, "HORANASC");
    v.CPF_REGISTRADO = ColunaTextoSIRC(ds, "CPF_REGISTRADO");
    v.SEXO = ColunaTextoSIRC(ds, "SEXO");
    v.PAISNASC = ColunaTextoSIRC(ds, "PAISNASC");
    v.AVOMMAT = ColunaTextoSIRC(ds, "AVOMMAT");
    v.AVOHMAT = ColunaTextoSIRC(ds, "AVOHMAT");
    v.AVOMPAT = ColunaTextoSIRC(ds, "AVOMPAT");
    v.AVOHPAT = ColunaTextoSIRC(ds, "AVOHPAT");
    if (p_Transcricao) {
        v.DATAREGISTRO = ColunaDataSIRC(ds, "DATA_REGISTRO");
        v.NOME = ColunaTextoSIRC(ds, "NOME_REGISTRADO");
        v.DATANASC = ColunaDataSIRC(ds, "DATA_NASCIMENTO");
        // The transcription row does not tell of twins, so these fixed values make
        // AdicionaRegistroNASCIMENTO answer that there are none.
        v.GEMEO = QStringLiteral("N");
        v.TIPOGRAVIDEZ = 1;
        v.ENDERECO = ColunaTextoSIRC(ds, "ENDERECO_FILIACAO");
        v.NUMEROPREDIO = ColunaTextoSIRC(ds, "NUMPREDIO_FILIACAO");
        v.BAIRRO = ColunaTextoSIRC(ds, "BAIRRO_FILIACAO");
        v.NOMEMAE = ColunaTextoSIRC(ds, "NOME_MAE");
        v.NOMEPAI = ColunaTextoSIRC(ds, "NOME_PAI");
        // What follows is read for registrations only. For a transcription the parents keep just
        // their names and the grandparents, so their occupations are empty and its record always
        // ends up asking for the justification.
        return v;
    }
    v.DATAREGISTRO = ColunaDataSIRC(ds, "DATAREGISTRO");
    v.NOME = ColunaTextoSIRC(ds, "NOME");
    v.DATANASC = ColunaDataSIRC(ds, "DATANASC");
    v.LOCALNASCIMENTO = ColunaTextoSIRC(ds, "LOCALNASCIMENTO");
    v.IBGEMUNNASC = ColunaTextoSIRC(ds, "IBGEMUNNASC");
    v.REG_NASC_VIVO = ColunaTextoSIRC(ds, "REG_NASC_VIVO");
    v.GEMEO = ColunaTextoSIRC(ds, "GEMEO");
    v.TIPOGRAVIDEZ = ColunaInteiroSIRC(ds, "TIPOGRAVIDEZ");
    v.ENDERECO = ColunaTextoSIRC(ds, "ENDERECO");
    v.NUMEROPREDIO = ColunaTextoSIRC(ds, "NUMEROPREDIO");
    v.BAIRRO = ColunaTextoSIRC(ds, "BAIRRO");
    v.IBGERESMAE = ColunaTextoSIRC(ds, "IBGERESMAE");
    v.NOMEMAE = ColunaTextoSIRC(ds, "NOMEMAE");
    v.DATANASC_MAE = ColunaDataSIRC(ds, "DATANASC_MAE");
    v.IDADEMAE = ColunaInteiroSIRC(ds, "IDADEMAE");
    v.IBGENATMAE = ColunaTextoSIRC(ds, "IBGENATMAE");
    v.CIDADENASCMAE = ColunaTextoSIRC(ds, "CIDADENASCMAE");
    v.UFNASCMAE = ColunaTextoSIRC(ds, "UFNASCMAE");
    v.MAENACIONAL = ColunaTextoSIRC(ds, "MAENACIONAL");
    v.O_MAE_CPF = ColunaTextoSIRC(ds, "O_MAE_CPF");
    v.O_MAE_RG_NUMERO = ColunaTextoSIRC(ds, "O_MAE_RG_NUMERO");
    v.O_MAE_RG_ORGAO = ColunaTextoSIRC(ds, "O_MAE_RG_ORGAO");
    v.O_MAE_RG_UF = ColunaTextoSIRC(ds, "O_MAE_RG_UF");
    v.MAE_PROFISSAO = ColunaTextoSIRC(ds, "MAE_PROFISSAO");
    v.NOMEPAI = ColunaTextoSIRC(ds, "NOMEPAI");
    v.DATANASC_PAI = ColunaDataSIRC(ds, "DATANASC_PAI");
    v.IDADEPAI = ColunaInteiroSIRC(ds, "IDADEPAI");
    v.IBGENATPAI = ColunaTextoSIRC(ds, "IBGENATPAI");
    v.CIDADENASCPAI = ColunaTextoSIRC(ds, "CIDADENASCPAI");
    v.UFNASCPAI = ColunaTextoSIRC(ds, "UFNASCPAI");
    v.PAINACIONAL = ColunaTextoSIRC(ds, "PAINACIONAL");
    v.O_PAI_CPF = ColunaTextoSIRC(ds, "O_PAI_CPF");
    v.O_PAI_RG_NUMERO = ColunaTextoSIRC(ds, "O_PAI_RG_NUMERO");
    v.O_PAI_RG_ORGAO = ColunaTextoSIRC(ds, "O_PAI_RG_ORGAO");
    v.O_PAI_RG_UF = ColunaTextoSIRC(ds, "O_PAI_RG_UF");
    v.PAI_PROFISSAO = ColunaTextoSIRC(ds, "PAI_PROFISSAO");
    v.NOMEJUIZJUDICIAL = ColunaTextoSIRC(ds, "NOMEJUIZJUDICIAL");
    v.NOMEJUIZADOJUDICIAL = ColunaTextoSIRC(ds, "NOMEJUIZADOJUDICIAL");
    v.NUMEROPROCESSOJUDICIAL = ColunaTextoSIRC(ds, "NUMEROPROCESSOJUDICIAL");
    v.O_DATAMANDADO = ColunaDataSIRC(ds, "O_DATAMANDADO");
    return v;
}

TLinhasCandidatoSIRC LinhasNascimentoSIRC(TDataSetMemoria& p_DataSet, bool p_Transcricao)
{
    return LinhasCandidatoSIRC(p_DataSet, p_Transcricao, QStringLiteral("CODNASCIMENTO"));
}

TSIRC_RC_NASCIMENTO* AdicionaRegistroNASCIMENTO(TSIRC_RC_NASCIMENTOList& p_Lista, TDataSetMemoria& p_DataSet,
                                                const QString& p_Acervo, const QString& p_CNS,
                                                const QString& p_Matricula, bool p_Transcricao,
                                                const TValoresNascimentoSIRC& v, std::vector<TRecusaSIRC>& p_Recusas)
{
    TCabecalhoSIRC c = CabecalhoSIRC(p_Acervo, p_CNS, p_Matricula, v.DATAREGISTRO, v.OBSERVACAO);
    // The court data completes the common head. A transcription has these values empty, because
    // its row is read without them.
    c.NomeJuiz = v.NOMEJUIZJUDICIAL;
    c.NomeJuizado = v.NOMEJUIZADOJUDICIAL;
    c.NumeroProcesso = v.NUMEROPROCESSOJUDICIAL;
    c.DataSentenca = v.O_DATAMANDADO;
    // The judge's name alone decides that a registration was ordered by a court; a case number or
    // a sentence date without it does not.
    c.RegistroJudicial = !p_Transcricao && !v.NOMEJUIZJUDICIAL.trimmed().isEmpty();
    // Book, page and entry go as text beside the name, to identify the record to the clerk if it
    // is refused. A number not filled shows as "0".
    const TIdentificacaoSIRC id{v.NOME, QString::number(v.O_LIVRO), QString::number(v.O_FOLHA),
                                QString::number(v.O_TERMO)};
    TSIRC_RC_NASCIMENTO* r =
        AdicionaCabecalhoNascimentoSIRC(p_Lista, LinhasNascimentoSIRC(p_DataSet, p_Transcricao), c, id, p_Recusas);
    // No head means no record was added, so nothing below may run.
    if (!r)
        return nullptr;
    bool justifica = false;
    r->NOME = LimpaTextoSIRC(v.NOME).left(100).trimmed();
    r->NOMEESPECIAL = VerificaNomeEspecial(r->NOME);
    // The birth date of the registered person goes as dd/MM/yyyy, while those of the parents go in
    // the long form with time and offset.
    r->DATANASCIMENTO = DataCurtaSIRC(v.DATANASC);
    // A birth at 00:00 is taken as one whose time was not given.
    if (v.HORANASC.ParteHora().Valor() > 0) {
        // Only the time of day was tested, so a date part stored in the same column makes no
        // difference.
        r->HORANASCIMENTO = HoraSIRC(v.HORANASC);
    } else {
        r->HORANASCIMENTOIGNORADA = true;
        justifica = true;
    }
    r->TRANSCRICAO_NASCIMENTO = p_Transcricao;
    // Municipalities, place of birth and birth declaration exist only for a registration.
    // GravaElementosNascimentoSIRC leaves out the same elements for a transcription, so the two
    // conditions must stay in step.
    if (!p_Transcricao) {
        r->CODIGOIBGEMUNICIPIO = MunicipioSIRC(v.IBGEMUNNASC);
        r->CODIGOIBGEMUNICIPIOFILIACAO = MunicipioSIRC(v.IBGERESMAE);
        // Only the family's municipality of residence, read from the mother's, is flagged and
        // justified; an empty municipality of birth has no flag here.
        if (r->CODIGOIBGEMUNICIPIOFILIACAO.isEmpty()) {
            r->CODIGOIBGEMUNICIPIOFILIACAOIGNORADO = true;
            justifica = true;
        }
        // Codes "1" and "2" count as a health unit. Any other value, an empty one included, is
        // written as outside of one.
        const bool saude = v.LOCALNASCIMENTO == QStringLiteral("1") || v.LOCALNASCIMENTO == QStringLiteral("2");
        r->LOCAL = saude ? QStringLiteral("UNIDADE_SAUDE") : QStringLiteral("FORA_UNIDADE_SAUDE");
        // Trimmed before the cut, so leading blanks do not use up the eleven characters.
        r->DNV = v.REG_NASC_VIVO.trimmed().left(11);
        r->DNVINEXISTENTE = r->DNV.isEmpty();
    }
    r->SEXO = SexoSIRC(v.SEXO);
    r->CPF = v.CPF_REGISTRADO.trimmed();
    // Both conditions are needed: "S" with a pregnancy type of 2 gives "2" babies, while "S" with
    // 1, or "N" with 2, gives no twins and an empty number.
    r->POSSUIGEMEOS = v.GEMEO == QStringLiteral("S") && v.TIPOGRAVIDEZ > 1;
    r->NUMEROGEMEOS = r->POSSUIGEMEOS ? QString::number(v.TIPOGRAVIDEZ) : QString();
    // As with the parents, one country name serves as nationality and as country of birth.
    if (p_Transcricao) {
        r->NACIONALIDADEREGISTRADO = PaisSIRC(v.PAISNASC);
        r->PAISNASCIMENTOREGISTRADO = r->NACIONALIDADEREGISTRADO;
    }
    r->LOGRADOUROFILIACAO = v.ENDERECO.left(255).trimmed();
    r->NUMEROLOGRADOUROFILIACAO = v.NUMEROPREDIO.left(20).trimmed();
    r->BAIRROFILIACAO = v.BAIRRO.left(100).trimmed();
    r->LOGRADOUROFILIACAOIGNORADO = r->LOGRADOUROFILIACAO.isEmpty();
    r->NUMEROLOGRADOUROFILIACAOIGNORADO = r->NUMEROLOGRADOUROFILIACAO.isEmpty();
    // Accumulates on what was found above. A missing district is not flagged and asks for nothing.
    justifica = justifica || r->LOGRADOUROFILIACAOIGNORADO || r->NUMEROLOGRADOUROFILIACAOIGNORADO;
    // Both parents are filled into their own results before these are combined. Calling
    // PreencheFiliacao inside the final condition would skip a parent as soon as something was
    // already missing, leaving that parent's block unfilled.
    const bool mae = PreencheFiliacao(
        r->MAE, {v.NOMEMAE, v.DATANASC_MAE, v.IDADEMAE, v.IBGENATMAE, v.CIDADENASCMAE, v.UFNASCMAE, v.MAENACIONAL,
                 v.O_MAE_CPF, v.O_MAE_RG_NUMERO, v.O_MAE_RG_ORGAO, v.O_MAE_RG_UF, v.MAE_PROFISSAO, v.AVOMMAT, v.AVOHMAT,
                 QStringLiteral("FEMININO")});
    // The values follow the field order of TPaiMaeSIRC, grandmother before grandfather.
    const bool pai = PreencheFiliacao(
        r->PAI, {v.NOMEPAI, v.DATANASC_PAI, v.IDADEPAI, v.IBGENATPAI, v.CIDADENASCPAI, v.UFNASCPAI, v.PAINACIONAL,
                 v.O_PAI_CPF, v.O_PAI_RG_NUMERO, v.O_PAI_RG_ORGAO, v.O_PAI_RG_UF, v.PAI_PROFISSAO, v.AVOMPAT, v.AVOHPAT,
                 QStringLiteral("MASCULINO")});
    r->JUSTIFICARIGNORADO = justifica || mae || pai;
    return r;
}

void GravaElementosNascimentoSIRC(TDocumentoMovimentoSIRC& d, const TSIRC_RC_NASCIMENTO& r)
{
    // Decides which elements belong to the kind of record; the rest are common to registration and
    // transcription.
    const bool registro = !r.TRANSCRICAO_NASCIMENTO;
    d.Elemento(QStringLiteral("bairroFiliacao"), r.BAIRROFILIACAO);
    if (registro) {
        d.ElementoSeInformado(QStringLiteral("codigoIBGEMunicipio"), r.CODIGOIBGEMUNICIPIO);
        d.ElementoSeInformado(QStringLiteral("codigoIBGEMunicipioFiliacao"), r.CODIGOIBGEMUNICIPIOFILIACAO);
        d.Elemento(QStringLiteral("codigoIBGEMunicipioFiliacaoIgnorado"),
                   LogicoSIRC(r.CODIGOIBGEMUNICIPIOFILIACAOIGNORADO || r.CODIGOIBGEMUNICIPIOFILIACAO.isEmpty()));
    }
    d.Elemento(QStringLiteral("complementoLogradouroFiliacao"), r.COMPLEMENTOLOGRADOUROFILIACAO);
    d.ElementoSeInformado(QStringLiteral("cpf"), r.CPF);
    d.Elemento(QStringLiteral("cpfIgnorado"), LogicoSIRC(r.CPF.isEmpty()));
    d.ElementoSeInformado(QStringLiteral("dataNascimento"), r.DATANASCIMENTO);
    if (registro) {
        d.Elemento(QStringLiteral("dnv"), r.DNV);
        d.Elemento(QStringLiteral("dnvInexistente"), LogicoSIRC(r.DNVINEXISTENTE || r.DNV.isEmpty()));
    }
    // One block for each parent, mother first, written even when the parent is unknown.
    GravaFiliacao(d, r.MAE);
    GravaFiliacao(d, r.PAI);
    d.ElementoSeInformado(QStringLiteral("horaNascimento"), r.HORANASCIMENTO);
    d.Elemento(QStringLiteral("horaNascimentoIgnorada"), LogicoSIRC(r.HORANASCIMENTOIGNORADA || r.HORANASCIMENTO.isEmpty()));
    if (registro)
        d.Elemento(QStringLiteral("local"), r.LOCAL);
    d.Elemento(QStringLiteral("logradouroFiliacao"), r.LOGRADOUROFILIACAO);
    d.Elemento(QStringLiteral("logradouroFiliacaoIgnorado"),
               LogicoSIRC(r.LOGRADOUROFILIACAOIGNORADO || r.LOGRADOUROFILIACAO.isEmpty()));
    d.ElementoSeInformado(QStringLiteral("nacionalidadeRegistrado"), r.NACIONALIDADEREGISTRADO);
    d.Elemento(QStringLiteral("nome"), r.NOME);
    d.Elemento(QStringLiteral("nomeEspecial"), LogicoSIRC(r.NOMEESPECIAL));
    // The record keeps an empty number when there are no twins, but the element is always written,
    // so it becomes "0".
    d.Elemento(QStringLiteral("numeroGemeos"), r.NUMEROGEMEOS.isEmpty() ? QStringLiteral("0") : r.NUMEROGEMEOS);
    d.ElementoSeInformado(QStringLiteral("numeroLogradouroFiliacao"), r.NUMEROLOGRADOUROFILIACAO);
    d.Elemento(QStringLiteral("numeroLogradouroFiliacaoIgnorado"),
               LogicoSIRC(r.NUMEROLOGRADOUROFILIACAOIGNORADO || r.NUMEROLOGRADOUROFILIACAO.isEmpty()));
    d.ElementoSeInformado(QStringLiteral("paisNascimentoRegistrado"), r.PAISNASCIMENTOREGISTRADO);
    d.Elemento(QStringLiteral("possuiGemeos"), LogicoSIRC(r.POSSUIGEMEOS));
    d.Elemento(QStringLiteral("sexo"), r.SEXO);
}

void TSIRC_RC_NASCIMENTOList::GravaRegistros_Nascimento_XML(TDocumentoMovimentoSIRC& p_ArqXML,
                                                            const QString& p_Operacao) const
{
    // The shared writer goes through the list and is told, by the pointer to member, where a birth
    // keeps its annotations. The first function writes the record's own elements; the second is
    // empty because a birth has nothing to add at that point. The reference to p_ArqXML is used
    // only during this call.
    GravaRegistrosSIRC(p_ArqXML, *this, &TSIRC_RC_NASCIMENTO::AVERBACOESNASCIMENTO, p_Operacao,
                       [&](const TSIRC_RC_NASCIMENTO& r) { GravaElementosNascimentoSIRC(p_ArqXML, r); },
                       [](const TSIRC_RC_NASCIMENTO&) {});
}
