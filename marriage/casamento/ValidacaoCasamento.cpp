// The checks of a marriage save, its supervisor releases, the checks of a
// typed numbering and the registry number.
#include "marriage/casamento/CasamentoCTR.h"

#include "entries/comum/ConsultaRegistro.h"
#include "entries/comum/RegrasRegistroCivil.h"
#include "core/base/Texto.h"
#include "core/data/ListasNulos.h"
#include "core/state/DataServidor.h"
#include "core/system/Mensagem.h"
#include "users/liberacao/LiberatransacaoCTR.h"

namespace {

QString InteiroTexto(int p_Valor)
{
    return QString::number(p_Valor);
}

// The server's date is used instead of the workstation's, and its hour is cut so that it can be
// compared with other dates cut by ParteData.
TDateTime Hoje()
{
    return DataServidor::Valor().ParteData();
}

// The parties of the rows a probe finds, each as groom, line break, "e "
// bride, line break; empty when none.
QString NomesEncontrados(const QString& p_Sql)
{
    QString nomes;
    const auto ds = TConsultaRegistro::Abre(p_Sql);
    // A query that does not open gives the same empty text as one without rows; callers see no
    // match in either case.
    if (!ds)
        return nomes;
    for (; !ds->Fim(); ds->Proximo())
        nomes += TConsultaRegistro::Texto(*ds, "NOMENOIVO") + QStringLiteral("\r\ne ") +
                 TConsultaRegistro::Texto(*ds, "NOMENOIVA") + QStringLiteral("\r\n");
    return nomes;
}

bool PerguntaNao(const QString& p_Texto)
{
    // Anything but an explicit yes counts as no, including closing the box, and the second button
    // is the default, so a hasty Enter does not accept a duplicate.
    return ExibeMensagem(0, p_Texto, MSG_PERGUNTA | MSG_SIM_NAO | MSG_BOTAO_PADRAO_2) != RESP_SIM;
}

}  // namespace

// Asks for up to three supervisor releases, one after another: level 11 for manual numbering, 13
// for changing an older entry and 43 for incomplete certificate data. Each is asked only if those
// before it were granted, so one refusal ends the sequence and returns false. With no condition
// met, it returns true without asking.
bool TCasamentoCTR::ValidaRegrasNivelSeguranca(const QString&)
{
    const QString nomes = NOMENOIVO + QStringLiteral(" e ") + NOMENOIVA;
    bool liberado = true;
    // Manual numbering matters only when an entry is saved; the same flag on a process asks for
    // nothing.
    if (TipoCadastro == TTipoCadastro::tcCasamento && NUMERACAOMANUAL)
        liberado = TLiberatransacaoCTR::AutorizaTransacao(
            11, {TLiberatransacaoCTR::LinhaNivel(11),
                 RegrasRegistroCivil::LinhaNumeracao(InteiroTexto(LIVROCASAMENTO), InteiroTexto(FOLHACASAMENTO), FRENTEVERSO,
                                                     InteiroTexto(ORDEMCASAMENTO), true),
                 QStringLiteral("/CNomes: ") + nomes,
                 QStringLiteral("/INUMERAÇÃO MANUAL DE LIVRO/FOLHA/TERMO CASAMENTO")});
    // The age of the entry is judged from DATADIGITADO, the date it was typed, and not from the
    // registration date. An old marriage typed today therefore needs no level 13 release through
    // this test.
    if (liberado && TipoCadastro == TTipoCadastro::tcCasamento &&
        RegrasRegistroCivil::DigitadoAntesDeOntem(DATADIGITADO, Hoje()))
        liberado = TLiberatransacaoCTR::AutorizaTransacao(
            13, {TLiberatransacaoCTR::LinhaNivel(13),
                 RegrasRegistroCivil::LinhaNumeracao(InteiroTexto(LIVROCASAMENTO), InteiroTexto(FOLHACASAMENTO), FRENTEVERSO,
                                                     InteiroTexto(ORDEMCASAMENTO), false),
                 QStringLiteral("/CNomes: ") + nomes, QStringLiteral("/IALTERAÇÃO DE REGISTRO DE CASAMENTO")});
    // This release does not look at TipoCadastro, so it is asked for processes as well as entries.
    // It names the process number, since there may be no book numbering yet.
    if (liberado && LIBERAR_43)
        liberado = TLiberatransacaoCTR::AutorizaTransacao(
            43, {TLiberatransacaoCTR::LinhaNivel(43), QStringLiteral("/CPROCESSO: ") + InteiroTexto(PROCESSO),
                 QStringLiteral("/CNoivos: ") + nomes,
                 QStringLiteral("/INÃO INFORMADO TODOS OS DADOS DA CERTIDÃO APRESENTADA PELOS NOIVOS")});
    return liberado;
}

// Cleans the fields, fills in derived ones and then checks them, so it changes the object even
// when it returns false. The order matters: the trimming serves the comparisons further down, and
// the default process dates must be set before ValidaDatasCasamento, which refuses an empty one.
// The clerk is told of a failed check by the check itself.
bool TCasamentoCTR::ValidaDadosCasamento()
{
    // The loop holds pointers to the members, so each is trimmed in place. Without it, a JUDICIAL
    // of "S " would skip the judicial checks and a NUMEROAUTOS of blanks would pass as filled.
    for (QString* s : {&IGREJA, &REGIMEDEBENS, &CELEBRANTE, &DOCUMENTOSEXIGIDOS, &DDD, &DDDOUTROFONE,
                       &ANOTACAOREGIMEBENS, &NOMELOCALCASAMENTO, &LIVROEDITAL, &MOTIVOCANCELADO, &LETRA_LIVRO,
                       &MATRICULA, &MATRICULA_EDITAL, &GRATUITO, &NUMEROAUTOS, &HAB_OUTRA_SERVENTIA,
                       &CASA_OUTRA_SERVENTIA, &EDITAL_OUTRA_SERVENTIA, &JUDICIAL, &ALTERADO_SIRC})
        *s = Apara(*s);
    // A phone left empty stays empty (NULL), not nine blanks.
    for (QString* fone : {&FONE, &OUTROFONE})
        *fone = Apara(*fone).isEmpty() ? QString() : AlinhaDireita(Apara(*fone), 9);
    // Derived from the type at each save, so a value set by the caller is overwritten: "C" and "U"
    // give "T", any other type "R".
    LOCALCASAMENTO = TIPOCASAMENTO == QLatin1String("U") || TIPOCASAMENTO == QLatin1String("C") ? QStringLiteral("T")
                                                                                                : QStringLiteral("R");
    // An unanswered question counts as not judicial, so the later tests see "N" instead of an
    // empty value.
    if (JUDICIAL.isEmpty())
        JUDICIAL = QStringLiteral("N");
    // A process may not have its book, page and term yet, so the numbering is demanded only of an
    // entry.
    if (TipoCadastro == TTipoCadastro::tcCasamento &&
        !ValidaNumeracaoCasamento(LIVROCASAMENTO, FOLHACASAMENTO, FRENTEVERSO, ORDEMCASAMENTO))
        return false;
    // A registration of type "I" may come without a process date and takes the registration date
    // as it is. When that is empty too, the process date stays empty.
    if (TIPOREGISTRO == QLatin1String("I") && DATAPROCESSO.Vazia())
        DATAPROCESSO = DATAREGISTRO;
    // For entries typed from the old collection, the process is dated 30 days before the
    // registration: 31/05/2020 gives 01/05/2020. The empty date is tested first so that 30 days
    // are never subtracted from no date. Type "I" with a registration date was already filled
    // above and is left alone.
    if (DIGITACAO_ACERVO && DATAPROCESSO.Vazia())
        DATAPROCESSO = DATAREGISTRO.Vazia() ? TDateTime() : DATAREGISTRO - 30.0;
    // Imported data skips the date checks altogether, so it may be saved without dates that a
    // clerk would have to supply.
    if (TipoCadastro != TTipoCadastro::tcImportacaoDados &&
        !ValidaDatasCasamento(TipoCadastro, TIPOCASAMENTO, JUDICIAL, DATACASAMENTO, DATAREGISTRO, DATAPROCESSO))
        return false;
    // A judicial stable union must name its judge, case number, page, sentence date and final
    // judgment date. Entries from the old collection are exempt.
    if (!DIGITACAO_ACERVO && TIPOCASAMENTO == QLatin1String("U") && JUDICIAL == QLatin1String("S")) {
        const QString titulo = QStringLiteral("Processo de União Estável Judicial.\r\n");
        QString falta;
        // The chain stops at the first gap, so the clerk gets one message per attempt, in the
        // order of the tests.
        if (CODJUIZ <= 0)
            falta = QStringLiteral("Informe o Juiz.");
        else if (NUMEROAUTOS.isEmpty())
            falta = QStringLiteral("Informe o Número dos Autos.");
        else if (FOLHASENTENCAUE <= 0)
            falta = QStringLiteral("Informe a Folha dos Autos.");
        else if (DATAPROLATADAUE.Vazia())
            falta = QStringLiteral("Informe a data em que a sentença foi prolatada.");
        else if (DATAJULGADOUE.Vazia())
            falta = QStringLiteral("Informe a data de transitado em julgado.");
        if (!falta.isEmpty()) {
            ExibeMensagem(0, titulo + falta, MSG_INFORMACAO);
            return false;
        }
    }
    if (ENVIADO_SIRC.Vazia())
        ALTERADO_SIRC = QStringLiteral("N");
    else if (CopiaAntiga() && ObjetosIguais(*this, *CopiaAntiga()))
        ALTERADO_SIRC = ALTERADO_SIRC == QLatin1String("N") ? QStringLiteral("N") : QStringLiteral("S");
    else
        ALTERADO_SIRC = QStringLiteral("N");
    return true;
}

// Checks that a typed numbering is complete, without looking at the database. Unlike the date
// checks it does not stop at the first error: book 0, page 0, term 0 and no side give four
// messages in a row and one false.
bool TCasamentoCTR::ValidaNumeracaoCasamento(int p_Livro, int p_Folha, const QString& p_FrenteVerso, int p_Termo)
{
    bool valida = true;
    // The lambda takes the flag by reference, and no call sets it back to true, so one refusal is
    // enough to fail the whole check.
    const auto recusa = [&valida](const char* p_Texto) {
        ExibeMensagem(0, QString::fromUtf8(p_Texto), MSG_INFORMACAO);
        valida = false;
    };
    if (p_Livro <= 0)
        recusa("Informe o número do Livro.");
    if (p_Folha <= 0)
        recusa("Informe o número da Folha.");
    if (p_Termo <= 0)
        recusa("Informe o número do Termo.");
    // The side must be exactly "F" or "V"; a small letter or an added blank is refused, and the
    // value is not corrected here.
    if (p_FrenteVerso != QLatin1String("F") && p_FrenteVerso != QLatin1String("V"))
        recusa("Informe se a Folha é Frente ou Verso");
    return valida;
}

// Checks the dates a save needs and stops at the first failure, after telling the clerk. It reads
// only its parameters and the server date, so the caller has to fill in default dates beforehand.
bool TCasamentoCTR::ValidaDatasCasamento(TTipoCadastro p_Modo, const QString& p_TipoCasamento,
                                         const QString& p_Judicial, TDateTime p_DataCasamento,
                                         TDateTime p_DataRegistro, TDateTime p_DataProcesso)
{
    const auto recusa = [](const char* p_Texto) {
        ExibeMensagem(0, QString::fromUtf8(p_Texto), MSG_INFORMACAO);
        return false;
    };
    const bool uniao = p_TipoCasamento == QLatin1String("U");
    // Stable unions are checked even while still a process; other types only once they are an
    // entry.
    if (p_Modo == TTipoCadastro::tcCasamento || uniao) {
        // For a judicial union the registration date is required already at the process stage. A
        // union that is not judicial may leave it empty.
        if (uniao && p_Modo == TTipoCadastro::tcProcesso && p_Judicial == QLatin1String("S") &&
            p_DataRegistro.Vazia())
            return recusa("Informe a data de Registro da União Estável.");
        // A stable union has no wedding date demanded or compared; for it, the registration date
        // is the one examined.
        if (!uniao) {
            if (p_DataCasamento.Vazia())
                return recusa("Informe a data do Casamento.");
            // Both sides are dates without hours, so a wedding held today passes at any time of
            // the day and tomorrow's is refused.
            if (p_DataCasamento.ParteData() > Hoje())
                return recusa("Atenção!\r\nData do Casamento não pode ser maior que a data atual.");
        }
        // An empty registration date passes here, since an entry may be saved before it is known;
        // only a future one is refused.
        if (!p_DataRegistro.Vazia() && p_DataRegistro.ParteData() > Hoje())
            return recusa("Atenção!\r\nData do Registro não pode ser maior que a data atual.");
    }
    // Outside the block above, so it holds for every type and mode this method is called with.
    if (p_DataProcesso.Vazia())
        return recusa("Informe a data do Processo.");
    return true;
}

// Sorts the columns into those that may be stored as NULL and those that may not, and hands both
// lists to DefineListasNulos. A new column of the table has to be placed in one of them here.
void TCasamentoCTR::DefineListasNulosCasamento()
{
    const QStringList nulos = {
        QStringLiteral("LIVROCASAMENTO"), QStringLiteral("FOLHACASAMENTO"), QStringLiteral("FRENTEVERSO"),
        QStringLiteral("ORDEMCASAMENTO"), QStringLiteral("DATAREGISTRO"), QStringLiteral("OBSERVACAO"),
        QStringLiteral("DATACASAMENTO"), QStringLiteral("IGREJA"), QStringLiteral("DATAINICIOUE"),
        QStringLiteral("CELEBRANTE"), QStringLiteral("TESTEMUNHAS"), QStringLiteral("TESTEMUNHACASAMENTO"),
        QStringLiteral("DATAPUBLICACAO"), QStringLiteral("DATAHABILITACAO"), QStringLiteral("DATATERMOVISTA"),
        QStringLiteral("DISPENSAEDITAL"), QStringLiteral("DOCUMENTOSEXIGIDOS"), QStringLiteral("GRATUITO"),
        QStringLiteral("TIPOCASAMENTO"), QStringLiteral("DDD"), QStringLiteral("FONE"),
        QStringLiteral("DDDOUTROFONE"), QStringLiteral("OUTROFONE"), QStringLiteral("DATAAGENDAMENTO"),
        QStringLiteral("ANOTACAOREGIMEBENS"), QStringLiteral("NOMELOCALCASAMENTO"), QStringLiteral("LIVROEDITAL"),
        QStringLiteral("FOLHAEDITAL"), QStringLiteral("FVEDITAL"), QStringLiteral("ORDEMEDITAL"),
        QStringLiteral("MOTIVOCANCELADO"), QStringLiteral("CODJORNAL"), QStringLiteral("DIAINICIOUE"),
        QStringLiteral("MESINICIOUE"), QStringLiteral("ANOINICIOUE"), QStringLiteral("DATAPROLATADAUE"),
        QStringLiteral("DATAJULGADOUE"), QStringLiteral("FOLHASENTENCAUE"), QStringLiteral("LETRA_LIVRO"),
        QStringLiteral("MATRICULA"), QStringLiteral("MATRICULA_EDITAL"), QStringLiteral("HAB_OUTRA_SERVENTIA"),
        QStringLiteral("CASA_OUTRA_SERVENTIA"), QStringLiteral("EDITAL_OUTRA_SERVENTIA"),
        QStringLiteral("ID_MOVIMENTO"), QStringLiteral("COMUNITARIO"), QStringLiteral("DATADIGITADO"),
        QStringLiteral("HOMOAFETIVO"), QStringLiteral("CODJUIZ"), QStringLiteral("NUMEROAUTOS"),
        QStringLiteral("ENVIADO_SIRC"), QStringLiteral("ALTERADO_SIRC")};
    // DATAPROCESSO can stand among these because ValidaDatasCasamento refuses a save without it,
    // and LOCALCASAMENTO because ValidaDadosCasamento always derives it.
    const QStringList naoNulos = {
        QStringLiteral("PROCESSO"), QStringLiteral("CODNOIVO"), QStringLiteral("CODNOIVA"),
        QStringLiteral("DATAPROCESSO"), QStringLiteral("REGIMEDEBENS"), QStringLiteral("AUTORIZADO"),
        QStringLiteral("LOCALCASAMENTO"), QStringLiteral("SITUACAOREGISTRO"), QStringLiteral("TIPOREGISTRO"),
        QStringLiteral("CODESCREVENTE"), QStringLiteral("CODCIDADE"), QStringLiteral("CODLOCALIDADE")};
    // The hour is NULL exactly when no hour was typed (its _SET_NULL flag).
    DefineListasNulos(*this, nulos + QStringList{QStringLiteral("HORACASAMENTO")}, naoNulos);
    if (VALORBASEFUNJEC < Currency())
        LISTA_NAO_NULOS << QStringLiteral("VALORBASEFUNJEC");
    if (BASEFUNJECCASAMENTO < Currency())
        LISTA_NAO_NULOS << QStringLiteral("BASEFUNJECCASAMENTO");
}

// Compares a typed book and term with the next numbering of the same book and locality. It catches
// numbers that run ahead of the book; finding a number already in use is the work of
// RegistroDuplicado.
bool TCasamentoCTR::NumeracaoLivroFolhaTermoValida(int p_Livro, int, int p_Termo, int p_CodLocalidade,
                                                   const QString& p_TipoCasamento, TDateTime p_DataRegistro)
{
    // The letter is worked out once and used for both the parameters and the search, so the page
    // count and side control belong to the book being searched.
    const QString letra = RetornaLetra_Livro(p_TipoCasamento, p_DataRegistro);
    const TParametrosLivroCasamento livro = ParametrosLivroCasamento(letra);
    int proximoLivro = 0, proximaFolha = 0, proximoTermo = 0;
    QString fv;
    ProximoLivroFolhaCasamento(p_CodLocalidade, livro.Folhas, livro.ControlaFV, letra, proximoLivro, proximaFolha,
                               proximoTermo, fv, 0, TDateTime());
    // An "X" in place of the side signals that the last numbering is held by more than one record.
    // No next number can be trusted then, so the check ends, for any locality, and the message
    // shows the book returned.
    if (fv == QLatin1String("X")) {
        ExibeMensagem(0,
                      QStringLiteral("Existe mais de um registro com a mesma numeração do último Livro, Folha e "
                                     "Termo.\r\nÚltimo Livro registrado: ") +
                          InteiroTexto(proximoLivro) +
                          QStringLiteral("\r\nVerifique o índice do último livro e faça as correções necessárias."),
                      MSG_INFORMACAO);
        return false;
    }
    // The upper limits apply to locality 1 alone; for the others a number ahead of the book is
    // accepted.
    if (p_CodLocalidade == 1) {
        // The next number itself is allowed. If the next entry is book 12, term 3401, then book 12
        // passes and 13 is refused.
        if (p_Livro > proximoLivro) {
            ExibeMensagem(0,
                          QStringLiteral("Atenção!\r\nO número de livro informado é maior que o livro atual.\r\n"
                                         "Verifique se os dados informados estão corretos."),
                          MSG_AVISO);
            return false;
        }
        // The term is held to the same limit whatever the book: with next term 3401, typing 3402
        // is refused even for book 5.
        if (p_Termo > proximoTermo) {
            ExibeMensagem(0,
                          QStringLiteral("Atenção!\r\nO número de Termo informado é maior que o do livro atual.\r\n"
                                         "Verifique se os dados informados estão corretos."),
                          MSG_AVISO);
            return false;
        }
    }
    return true;
}

// Looks for entries that clash with a typed numbering, in three probes: same term, same full
// numbering, same page. The first and last can be accepted by the clerk; the middle one cannot.
// True tells the caller to stop, either because of an exact match or because the clerk did not
// answer yes.
bool TCasamentoCTR::RegistroDuplicado(int p_Livro, int p_Folha, int p_Termo, int p_CodLocalidade,
                                      const QString& p_FrenteVerso, const QString& p_TipoCasamento,
                                      const QString& p_MsgPergunta, TDateTime p_DataRegistro)
{
    const QString letra = RetornaLetra_Livro(p_TipoCasamento, p_DataRegistro);
    // All three probes share this text and add their own conditions. The inner joins mean that a
    // marriage is found only if both its groom and its bride exist.
    const QString base = QStringLiteral(
        "SELECT O.NOMENOIVO, A.NOMENOIVA FROM CASAMENTO C JOIN NOIVO O ON (C.CODNOIVO = O.CODNOIVO) JOIN NOIVA A "
        "ON (C.CODNOIVA = A.CODNOIVA) WHERE ");
    const QString localidade = QStringLiteral(" AND C.CODLOCALIDADE = ") + InteiroTexto(p_CodLocalidade);
    // The term is counted per locality, as the numbering is.
    QString nomes = NomesEncontrados(base + QStringLiteral("C.LETRA_LIVRO = ") + QuotedStr(letra) + localidade +
                                     QStringLiteral(" AND C.ORDEMCASAMENTO = ") + InteiroTexto(p_Termo));
    // The term alone may repeat if the clerk agrees, and p_MsgPergunta supplies the closing
    // question. A yes does not end the check; the two probes below still run.
    if (!nomes.isEmpty() &&
        PerguntaNao(QStringLiteral("ATENÇÃO!\r\nRegistro com este Termo já consta na base de dados do sistema.\r\n") +
                    nomes + QStringLiteral("\r\n") + p_MsgPergunta))
        return true;
    // Left without the term so that it serves twice: with the term added for the exact match, and
    // as it stands for the page.
    const QString livroFolha = base + QStringLiteral("C.LIVROCASAMENTO = ") + InteiroTexto(p_Livro) +
                               QStringLiteral(" AND C.FOLHACASAMENTO = ") + InteiroTexto(p_Folha) +
                               QStringLiteral(" AND C.FRENTEVERSO = ") + QuotedStr(p_FrenteVerso) +
                               QStringLiteral(" AND C.LETRA_LIVRO = ") + QuotedStr(letra) + localidade;
    nomes = NomesEncontrados(livroFolha + QStringLiteral(" AND C.ORDEMCASAMENTO = ") + InteiroTexto(p_Termo));
    // An exact match leaves nothing to ask. Even after a yes to the repeated term, the same book,
    // page, side and term in the same locality is refused with a plain warning.
    if (!nomes.isEmpty()) {
        ExibeMensagem(0,
                      QStringLiteral("ATENÇÃO!\r\nRegistro com esta numeração já consta na base de dados do "
                                     "sistema.\r\n") +
                          nomes,
                      MSG_AVISO);
        return true;
    }
    // Comes after the exact probe, so what it finds has another term on the same page and side,
    // such as term 101 where 100 is already on page 50 F. That can be right, hence a question and
    // not a refusal.
    nomes = NomesEncontrados(livroFolha);
    if (!nomes.isEmpty() &&
        PerguntaNao(QStringLiteral("ATENÇÃO!\r\nRegistro com este Livro e Folha já consta na base de dados do "
                                   "sistema.\r\n") +
                    nomes + QStringLiteral("\r\n") + p_MsgPergunta))
        return true;
    return false;
}


