/*
 * Starts the records of a SIRC run from the rows of a candidate dataset. An adder appends an empty
 * record, fills its head from the registry number and the caller's values, then walks the rows
 * with the same key and turns each annotation row into a list item. The walk moves the dataset's
 * shared cursor, so callers must start on the record's first row and will find it on the last one.
 * A refused record is taken off the list again and reported, with its rows skipped just the same.
 */
#include "sirc/movimento/MontagemSIRC.h"

#include "core/base/Texto.h"
#include "core/data/DataSetMemoria.h"
#include "livroe/motivos/MotivosSIRC.h"
#include "sirc/movimento/TextoSIRC.h"

namespace {

// Each record kind has two motive tables, one for averbações ("V") and one for anotações. Anything
// but "V" goes to the second, so the caller must ask only for "V" or "N".
QString Motivo(TTipoMovimentoSIRC p_Tipo, const QString& p_TipoAverbacao, const QString& p_Codigo)
{
    const TMotivosSIRC& m = TMotivosSIRC::GetInstance();
    const bool averbacao = p_TipoAverbacao == QStringLiteral("V");
    switch (p_Tipo) {
    case TTipoMovimentoSIRC::Nascimento:
        return averbacao ? m.RetornaSiglaMotivoAverbaNasc(p_Codigo, true) : m.RetornaSiglaMotivoAnotaNasc(p_Codigo, true);
    case TTipoMovimentoSIRC::Obito:
        return averbacao ? m.RetornaSiglaMotivoAverbaObito(p_Codigo, true) : m.RetornaSiglaMotivoAnotaObito(p_Codigo, true);
    case TTipoMovimentoSIRC::Casamento: break;
    }
    return averbacao ? m.RetornaSiglaMotivoAverbaCasa(p_Codigo, true) : m.RetornaSiglaMotivoAnotaCasa(p_Codigo, true);
}

// Reads the dataset's current row. The date, text and type are filled for every row; the rest
// depends on the type. A type other than "V", "N" or "R" keeps only those three, and
// GravaAverbacaoSIRC later writes nothing for it.
void PreencheAverbacao(TSIRC_RC_AVERBACAO& a, const TLinhasCandidatoSIRC& p_Linhas, TTipoMovimentoSIRC p_Tipo)
{
    const TDataSetMemoria& ds = p_Linhas.DataSet;
    const TDateTime data = ds.CampoPorNome(p_Linhas.ColunaData).ComoDataHora();
    a.DATAAREGISTRO = DataCompletaSIRC(data);
    a.AVERBACAO = ds.CampoPorNome(QStringLiteral("AV_AVERBACAO")).ComoTexto();
    a.TIPO_AVERB_ANOT = ds.CampoPorNome(QStringLiteral("AV_TIPO_AVERB_ANOT")).ComoTexto();
    const QString codigo = ds.CampoPorNome(QStringLiteral("AV_MOTIVO")).ComoTexto();
    // Shared by "V" and "R", the two types whose blocks carry a court case.
    const auto judiciais = [&] {
        a.PROCESSOJUDICIAL = ds.CampoPorNome(QStringLiteral("AV_PROCESSOJUDICIAL")).ComoTexto().trimmed();
        a.DATASENTENCAJUDICIAL =
            DataCompletaInformadaSIRC(ds.CampoPorNome(QStringLiteral("AV_DATASENTENCAJUDICIAL")).ComoDataHora());
    };
    if (a.TIPO_AVERB_ANOT == QStringLiteral("V")) {
        a.MOTIVO = Motivo(p_Tipo, a.TIPO_AVERB_ANOT, codigo);
        const TDateTime dataMotivo = ds.CampoPorNome(QStringLiteral("AV_DATA_MOTIVO")).ComoDataHora();
        // A motive without its own date takes the date of the annotation, since
        // dataMotivoAverbacao is written for every averbação.
        a.DATA_MOTIVO = DataCompletaSIRC(dataMotivo.Vazia() ? data : dataMotivo);
        judiciais();
    } else if (a.TIPO_AVERB_ANOT == QStringLiteral("N")) {
        a.MOTIVO = Motivo(p_Tipo, a.TIPO_AVERB_ANOT, codigo);
        a.MATRICULA_REF = ds.CampoPorNome(QStringLiteral("AV_MATRICULA_REF")).ComoTexto().trimmed();
    } else if (a.TIPO_AVERB_ANOT == QStringLiteral("R")) {
        judiciais();
    }
}

// Walks the rows of the current record; p_Adiciona gets each annotation row.
template <class F>
void PercorreLinhas(const TLinhasCandidatoSIRC& p_Linhas, F p_Adiciona)
{
    // The row set is const, but DataSet is a reference in it, so the cursor can still be moved.
    TDataSetMemoria& ds = p_Linhas.DataSet;
    // Held as a copy, because the loop moves to other rows. Rows of one record must be adjacent:
    // the walk ends at the first different key.
    const QVariant chave = ds.CampoPorNome(p_Linhas.ColunaChave).Valor();
    while (!ds.Fim() && ds.CampoPorNome(p_Linhas.ColunaChave).Valor() == chave) {
        // "REG" marks the record's own row, which is no annotation.
        if (ds.CampoPorNome(QStringLiteral("TIPOOPERACAO")).ComoTexto() != QStringLiteral("REG"))
            p_Adiciona();
        ds.Proximo();
    }
    // The loop stops one row too far. With keys 7, 7, 7, 8 it halts on the 8 and steps back to the
    // third 7; past the end of the dataset it goes to the last row instead. Without this the
    // caller's own step forward would skip the first row of the next record.
    if (!ds.Fim())
        ds.Anterior();
    else
        ds.Ultimo();
}

template <class L>
void Coleta(const TLinhasCandidatoSIRC& p_Linhas, TTipoMovimentoSIRC p_Tipo, L& p_Averbacoes)
{
    PercorreLinhas(p_Linhas, [&] { PreencheAverbacao(*p_Averbacoes.New(), p_Linhas, p_Tipo); });
}

// The member pointer names the annotation list inside the record, so one body serves all three
// kinds. The answered pointer belongs to the list and stays valid while the list grows, as items
// are held by unique_ptr.
template <class R, class L, class A>
R* Adiciona(L& p_Lista, A R::*p_Averbacoes, TTipoMovimentoSIRC p_Tipo, const TLinhasCandidatoSIRC& p_Linhas,
            const TCabecalhoSIRC& p_Cabecalho, const TIdentificacaoSIRC& p_Id, std::vector<TRecusaSIRC>& p_Recusas)
{
    R* r = p_Lista.New();
    if (!PreencheCabecalhoSIRC(*r, p_Cabecalho)) {
        // The empty record must go, or it would be written to the file; r is not to be used after
        // this.
        p_Lista.RemoveUltimo();
        p_Recusas.push_back({p_Linhas.DataSet.CampoPorNome(p_Linhas.ColunaChave).ComoInteiro(),
                             MensagemMatriculaRecusadaSIRC(p_Id, p_Cabecalho.Matricula)});
        // The empty action still moves the cursor to the record's last row, so a refusal leaves it
        // where a success does.
        PercorreLinhas(p_Linhas, [] {});
        return nullptr;
    }
    Coleta(p_Linhas, p_Tipo, r->*p_Averbacoes);
    return r;
}

}  // namespace

// Applies the same test to the CNS as PreencheCabecalhoSIRC, so a CNS accepted here is not what
// makes a record fail there.
bool ValidaCNSSIRC(const QString& p_CNS, QString& p_Mensagem)
{
    QString numero;
    if (NumeroSemZerosSIRC(p_CNS.trimmed(), numero)) {
        p_Mensagem.clear();
        return true;
    }
    p_Mensagem = QStringLiteral("O CNS do cartório (\"") + p_CNS +
                 QStringLiteral("\") não é um número.\r\nCorrija o código da serventia no cadastro do cartório "
                                "antes de gerar os arquivos do SIRC.");
    return false;
}

bool PreencheCabecalhoSIRC(TSIRC_RC_REGISTRO& p_Registro, const TCabecalhoSIRC& p_Cabecalho)
{
    const QString m = p_Cabecalho.Matricula.trimmed();
    // Filled apart and assigned at the end, so a refusal leaves p_Registro untouched. The
    // assignment covers only the common head, not the fields of the record's kind.
    TSIRC_RC_REGISTRO r;
    if (m.size() != 32 || !SomenteNumeros(m) || !NumeroSemZerosSIRC(p_Cabecalho.CNS.trimmed(), r.CODSERVENTIA))
        return false;
    // Fixed positions, counted from 0. In "12345678552024100012045000123467" the cuts are service
    // "55" at 8, book type "1" at 14, book "00012" at 15, page "045" at 20, term "0001234" at 23
    // and final digits "67" at 30. The first eight digits and the "2024" are not read: the office
    // code comes from the CNS and the year from the registration date.
    NumeroSemZerosSIRC(m.mid(20, 3), r.FOLHA);
    NumeroSemZerosSIRC(m.mid(15, 5), r.NUMEROLIVRO);
    NumeroSemZerosSIRC(m.mid(23, 7), r.TERMO);
    NumeroSemZerosSIRC(m.mid(14, 1), r.TIPOLIVRO);
    NumeroSemZerosSIRC(m.mid(8, 2), r.TIPOSERVICO);
    // Kept as text, so a leading zero stays.
    r.DVMATRICULA = m.mid(30, 2);
    r.ACERVO = p_Cabecalho.Acervo.trimmed();
    r.ANOREGISTRO = p_Cabecalho.DataRegistro.Data().toString(QStringLiteral("yyyy"));
    r.DATAREGISTRO = DataCompletaSIRC(p_Cabecalho.DataRegistro);
    // Cut before trimming, so the text may end up shorter than 3900 but never longer.
    r.OBSERVACOES = p_Cabecalho.Observacoes.left(3900).trimmed();
    r.NOMEJUIZJUDICIAL = p_Cabecalho.NomeJuiz.trimmed();
    r.NOMEJUIZADOJUDICIAL = p_Cabecalho.NomeJuizado.trimmed();
    // Cleaned before the cut, so removed characters do not use up the 30 places.
    r.NUMEROPROCESSOJUDICIAL = RetiraPontoTraco(p_Cabecalho.NumeroProcesso).left(30).trimmed();
    r.DATASENTENCAJUDICIAL = DataCompletaInformadaSIRC(p_Cabecalho.DataSentenca);
    r.REGISTROJUDICIAL = p_Cabecalho.RegistroJudicial;
    r.JUSTIFICARIGNORADO = false;
    p_Registro = r;
    return true;
}

QString MensagemMatriculaRecusadaSIRC(const TIdentificacaoSIRC& p_Registro, const QString& p_Matricula)
{
    // Quotes the number trimmed, as it was when its length was tested.
    return QStringLiteral("O registro de ") + p_Registro.Nome.trimmed() + QStringLiteral(" (Livro ") +
           p_Registro.Livro + QStringLiteral(", Folha ") + p_Registro.Folha + QStringLiteral(", Termo ") +
           p_Registro.Termo + QStringLiteral(") tem a matrícula \"") + p_Matricula.trimmed() +
           QStringLiteral("\", que não tem 32 dígitos.\r\nEle não foi incluído no arquivo do SIRC e continua sem a "
                          "marca de envio; corrija a matrícula e gere o arquivo de novo.");
}

TCabecalhoSIRC CabecalhoSIRC(const QString& p_Acervo, const QString& p_CNS, const QString& p_Matricula,
                             TDateTime p_DataRegistro, const QString& p_Observacoes)
{
    TCabecalhoSIRC c;
    c.Acervo = p_Acervo;
    c.CNS = p_CNS;
    c.Matricula = p_Matricula;
    c.DataRegistro = p_DataRegistro;
    c.Observacoes = p_Observacoes;
    return c;
}

TLinhasCandidatoSIRC LinhasCandidatoSIRC(TDataSetMemoria& p_DataSet, bool p_Transcricao, const QString& p_ChaveRegistro)
{
    // A transcription ignores p_ChaveRegistro.
    if (p_Transcricao)
        return {p_DataSet, QStringLiteral("O_CODLIVROE"), QStringLiteral("DATA_REGISTRO")};
    return {p_DataSet, p_ChaveRegistro, QStringLiteral("DATAREGISTRO")};
}

QString ColunaTextoSIRC(const TDataSetMemoria& p_DataSet, const char* p_Coluna)
{
    return p_DataSet.CampoPorNome(QLatin1String(p_Coluna)).ComoTexto();
}
TDateTime ColunaDataSIRC(const TDataSetMemoria& p_DataSet, const char* p_Coluna)
{
    return p_DataSet.CampoPorNome(QLatin1String(p_Coluna)).ComoDataHora();
}
int ColunaInteiroSIRC(const TDataSetMemoria& p_DataSet, const char* p_Coluna)
{
    return p_DataSet.CampoPorNome(QLatin1String(p_Coluna)).ComoInteiro();
}

void ColetaAverbacoesSIRC(const TLinhasCandidatoSIRC& p_Linhas, TTipoMovimentoSIRC p_Tipo,
                          TSIRC_RC_AVERBANASCList& p_Averbacoes)
{
    Coleta(p_Linhas, p_Tipo, p_Averbacoes);
}
void ColetaAverbacoesSIRC(const TLinhasCandidatoSIRC& p_Linhas, TTipoMovimentoSIRC p_Tipo,
                          TSIRC_RC_AVERBAOBITOList& p_Averbacoes)
{
    Coleta(p_Linhas, p_Tipo, p_Averbacoes);
}
void ColetaAverbacoesSIRC(const TLinhasCandidatoSIRC& p_Linhas, TTipoMovimentoSIRC p_Tipo,
                          TSIRC_RC_AVERBACASAList& p_Averbacoes)
{
    Coleta(p_Linhas, p_Tipo, p_Averbacoes);
}

// The three adders differ only in the annotation list and the kind, which selects the motive
// tables; the two must match.
TSIRC_RC_NASCIMENTO* AdicionaCabecalhoNascimentoSIRC(TSIRC_RC_NASCIMENTOList& p_Lista, const TLinhasCandidatoSIRC& p_Linhas,
                                                     const TCabecalhoSIRC& p_Cabecalho, const TIdentificacaoSIRC& p_Id,
                                                     std::vector<TRecusaSIRC>& p_Recusas)
{
    return Adiciona(p_Lista, &TSIRC_RC_NASCIMENTO::AVERBACOESNASCIMENTO, TTipoMovimentoSIRC::Nascimento, p_Linhas,
                    p_Cabecalho, p_Id, p_Recusas);
}
TSIRC_RC_OBITO* AdicionaCabecalhoObitoSIRC(TSIRC_RC_OBITOList& p_Lista, const TLinhasCandidatoSIRC& p_Linhas,
                                           const TCabecalhoSIRC& p_Cabecalho, const TIdentificacaoSIRC& p_Id,
                                           std::vector<TRecusaSIRC>& p_Recusas)
{
    return Adiciona(p_Lista, &TSIRC_RC_OBITO::AVERBACOESOBITO, TTipoMovimentoSIRC::Obito, p_Linhas, p_Cabecalho, p_Id,
                    p_Recusas);
}
TSIRC_RC_CASAMENTO* AdicionaCabecalhoCasamentoSIRC(TSIRC_RC_CASAMENTOList& p_Lista, const TLinhasCandidatoSIRC& p_Linhas,
                                                   const TCabecalhoSIRC& p_Cabecalho, const TIdentificacaoSIRC& p_Id,
                                                   std::vector<TRecusaSIRC>& p_Recusas)
{
    return Adiciona(p_Lista, &TSIRC_RC_CASAMENTO::AVERBACOESCASAMENTO, TTipoMovimentoSIRC::Casamento, p_Linhas,
                    p_Cabecalho, p_Id, p_Recusas);
}
