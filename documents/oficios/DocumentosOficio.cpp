// The letter of a sent official letter and its two envelopes, filled from
// their Word models and shown to the clerk.
#include "documents/oficios/Oficio_EnvCTR.h"

#include "core/base/Mascaras.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/Log.h"
#include "core/system/Mensagem.h"
#include "core/widgets/Processando.h"
#include "documents/oficios/ModeloOficioCTR.h"
#include "documents/redacao/NomesFrases.h"
#include "documents/word/ObjetoWord.h"
#include "shell/empresa/InfoEmpresa.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>
#include <memory>
#include <optional>

namespace {

const QString TEXTO = QStringLiteral("TEXTO");
const QString TIPO_DATA = QStringLiteral("DATA");

// Answers null when there is no client, no dataset or no row alike, so callers see a single "not
// found" case. Otherwise the dataset stands on its first row.
std::unique_ptr<TDataSetMemoria> Le(const QString& p_Sql)
{
    TDMClient* cliente = DMClient();
    if (!cliente)
        return nullptr;
    auto ds = cliente->GetClientDataSet(p_Sql);
    if (!ds || ds->Vazio())
        return nullptr;
    ds->Primeiro();
    return ds;
}

QString Campo(TDataSetMemoria& p_Ds, const char* p_Nome)
{
    return p_Ds.CampoPorNome(QString::fromLatin1(p_Nome)).ComoTexto();
}

// The recipient with its city; none when the row or its city is missing.
std::unique_ptr<TDataSetMemoria> LeDestinatario(int p_IdRemDest)
{
    return Le(QStringLiteral("SELECT R.NOME, R.ENDERECO, R.NUMPREDIO, R.BAIRRO, R.CEP, R.COMPLEMENTO, R.DDD, "
                             "R.TELEFONE, C.CIDADE, C.ESTADO FROM OFICIO_REM_DEST R JOIN CIDADE C ON (R.CODCIDADE = "
                             "C.CODCIDADE) WHERE ID_OFICIO_RD = ")
              + QString::number(p_IdRemDest));
}

// The variable names carry accents, as in "CONTEÚDO", so they are read as UTF-8; Latin-1 would
// garble them and the mark would not be found in the model.
void Substitui(TObjetoWord_DUXOR& p_Word, const char* p_Variavel, const QString& p_Conteudo,
               const QString& p_Tipo = TEXTO)
{
    p_Word.SubstituiTexto(QString::fromUtf8(p_Variavel), p_Conteudo, p_Tipo, QString(), false, false);
}

QString CidadeUFCartorio()
{
    return FormataNomeProprio(Apara(TInfoEmpresa::Cidade)) + QLatin1Char('-') + TInfoEmpresa::Estado;
}

// The user's first name; empty for a name without a blank.
QString PrimeiroNome(const QString& p_NomeCompleto)
{
    const qsizetype branco = p_NomeCompleto.indexOf(QLatin1Char(' '));
    return branco < 0 ? QString() : p_NomeCompleto.left(branco);
}

// Closes the progress window on every way out.
struct TProgresso {
    std::unique_ptr<TfrmProcessando> janela;
    explicit TProgresso(const QString& p_Mensagem)
        : janela(MostraProcessando(nullptr, p_Mensagem, true, 100))
    {
    }
};

// Shared by both envelopes. p_Conteudo tells them apart: without a value the "CONTEÚDO" mark is
// not touched, while an empty string still replaces it with nothing. The model and the letter are
// looked up before the progress window opens, so their "not found" messages appear without it.
void EnvelopeDoOficio(int p_IDOficio, const char* p_Modelo, const std::optional<QString>& p_Conteudo)
{
    const QString modelo = ComSeparadorFinal(TInfoConexao::PastaSistemaLocal()) + QStringLiteral("MODELOS/")
                           + QString::fromLatin1(p_Modelo);
    // The path found is the one opened; the path asked for serves only the log and the message.
    const QString encontrado = LocalizaArquivoSemCaixa(modelo);
    if (encontrado.isEmpty()) {
        GravaLog(QStringLiteral("Modelo de envelope de ofício não localizado: ") + modelo, TInfoConexao::LogAtivo);
        ExibeMensagem(0, QStringLiteral("Arquivo não localizado.\r\n") + modelo, MSG_INFORMACAO);
        return;
    }
    auto oficio = Le(QStringLiteral("SELECT DESTINATARIO, ASSUNTO, NOMECONTATO, CARGOCONTATO, ID_OFICIO_RD FROM "
                                    "VW_CONSULTA_OFICIO_ENV WHERE ID_OFICIO_ENV = ")
                     + QString::number(p_IDOficio));
    if (!oficio) {
        ExibeMensagem(0, QStringLiteral("Ofício não localizado"), MSG_INFORMACAO);
        return;
    }
    auto destinatario = LeDestinatario(oficio->CampoPorNome(QStringLiteral("ID_OFICIO_RD")).ComoInteiro());

    TProgresso progresso(QStringLiteral("Montando arquivo..."));
    AvancaProcessando(10);
    TObjetoWord_DUXOR word;
    // The same advance happens in both cases, before the model is opened for the envelope without
    // content and after it for the one with content.
    if (!p_Conteudo)
        AvancaProcessando(20);
    const bool criou = word.CriaDocumento(encontrado);
    if (p_Conteudo)
        AvancaProcessando(20);
    // Ends without a message from here; TProgresso closes the progress window on the way out.
    if (!criou)
        return;
    // Without a recipient row these four marks stay in the envelope as they are in the model.
    if (destinatario) {
        TDataSetMemoria& d = *destinatario;
        // City and state are passed empty because the envelope has marks of its own for them;
        // passing them would print them twice.
        Substitui(word, "RUA_BAIRRO_DEST",
                  MontaEndereco(Campo(d, "ENDERECO"), Campo(d, "NUMPREDIO"), Campo(d, "COMPLEMENTO"),
                                Campo(d, "BAIRRO"), QString(), QString()));
        Substitui(word, "CEP_DEST", FormataCEP(Campo(d, "CEP")));
        Substitui(word, "CIDADE_DEST", Campo(d, "CIDADE"));
        Substitui(word, "UF_DEST", Campo(d, "ESTADO"));
    }
    AvancaProcessando(20);
    if (p_Conteudo)
        Substitui(word, "CONTEÚDO", *p_Conteudo);
    Substitui(word, "DESTINATÁRIO", Campo(*oficio, "DESTINATARIO"));
    Substitui(word, "NOMEPESSOA", Campo(*oficio, "NOMECONTATO"));
    Substitui(word, "CARGOPESSOA", Campo(*oficio, "CARGOCONTATO"));
    AvancaProcessando(20);
    Substitui(word, "NOMECARTÓRIO", Apara(TInfoEmpresa::NomeEmpresa));
    Substitui(word, "CIDADEUF_CART", CidadeUFCartorio());
    Substitui(word, "ENDEREÇO_CART",
              FormataNomeProprio(Apara(TInfoEmpresa::Endereco)) + QStringLiteral(", ")
                  + Apara(TInfoEmpresa::NumeroPredio));
    // District and CEP go to one combined mark here and to two separate marks just below, so a
    // model can use either form.
    Substitui(word, "BAIRRO_CEP_CART",
              FormataNomeProprio(Apara(TInfoEmpresa::Bairro)) + QStringLiteral(" - CEP: ")
                  + FormataCEP(TInfoEmpresa::CEP));
    Substitui(word, "BAIRRO_CART", FormataNomeProprio(Apara(TInfoEmpresa::Bairro)));
    Substitui(word, "CEP_CART", FormataCEP(TInfoEmpresa::CEP));
    // The mask describes five digits, a literal hyphen and four digits, as in 91234-5678.
    Substitui(word, "FONE_CART", AplicaMascaraEdicao(QStringLiteral("99999\\-9999;0; "), TInfoEmpresa::Telefone));
    AvancaProcessando(20);
    AtualizaMensagemProcessando(QStringLiteral("Finalizando..."));
    // Shown from a working file under TEMP; the clerk prints or discards it.
    word.MostraDocumento();
}

}  // namespace

// Reopens the letter if its file is already stored; otherwise builds it from the Word model, saves
// it and then shows it. An exception from any step ends up as an error message and is not passed
// to the caller.
void TOficio_EnvCTR::ImprimeOficioCartorio(int p_ID_Oficio, const QString& p_Escrevente,
                                           const QString& p_CargoEscrevente)
{
    // Declared outside the try block so that the handler can close the window before showing its
    // message.
    std::unique_ptr<TProgresso> progresso;
    try {
        auto oficio = Le(QStringLiteral("SELECT NUM_OFICIO_CART, DATA, DESTINATARIO, NUM_OFICIO_TERC, ASSUNTO, NOME, "
                                        "ORDEMANUAL, ID_MODELO_OFIC, NOMECONTATO, CARGOCONTATO, ID_OFICIO_RD, "
                                        "NOMETIPOREG FROM VW_CONSULTA_OFICIO_ENV WHERE ID_OFICIO_ENV = ")
                         + QString::number(p_ID_Oficio));
        if (!oficio) {
            ExibeMensagem(0, QStringLiteral("Ofício não localizado"), MSG_INFORMACAO);
            return;
        }
        TDataSetMemoria& o = *oficio;
        auto destinatario = LeDestinatario(o.CampoPorNome(QStringLiteral("ID_OFICIO_RD")).ComoInteiro());
        const QString pasta = ComSeparadorFinal(TInfoConexao::PastaSistemaLocal());
        // The folder must be there before SalvaDocumento writes the new letter into it.
        QDir().mkpath(pasta + QStringLiteral("DOCUMENTOS/OFICIO"));
        const QString arquivo = ArquivoWordOficio(pasta, p_ID_Oficio);
        const QString nomeArquivo = QFileInfo(arquivo).fileName();
        auto modelo = TModeloOficioCTR::CarregaObjeto(
            QString::number(o.CampoPorNome(QStringLiteral("ID_MODELO_OFIC")).ComoInteiro()));
        QString arquivoModelo = TModeloOficioCTR::LocalizaArquivoModelo(pasta, modelo->ARQUIVO);
        // When the model is not located, the plain path under MODELOS/ is used, so CriaDocumento
        // still gets a full path and its answer decides what follows.
        if (arquivoModelo.isEmpty())
            arquivoModelo = pasta + QStringLiteral("MODELOS/") + modelo->ARQUIVO;

        // The file's existence alone chooses the path. A letter is filled in again from the
        // database only once its stored file is gone.
        const bool armazenado = QFile::exists(arquivo);
        if (armazenado) {
            // Checked before the progress window opens and before Word is started, so a letter in
            // use is left alone.
            if (TObjetoWord_DUXOR::ArquivoWordAberto(arquivo)) {
                ExibeMensagem(0, QStringLiteral("O arquivo ") + nomeArquivo + QStringLiteral(" já está aberto."),
                              MSG_INFORMACAO);
                return;
            }
            progresso = std::make_unique<TProgresso>(QStringLiteral("Abrindo arquivo..."));
        } else {
            progresso = std::make_unique<TProgresso>(QStringLiteral("Montando arquivo..."));
        }
        AvancaProcessando(10);
        TObjetoWord_DUXOR word;
        AvancaProcessando(20);
        if (armazenado) {
            // The letter as the clerk last edited it; its data are not refreshed.
            AvancaProcessando(70);
            word.AbreDocumento(arquivo);
        } else {
            // Returns before anything is saved, so the next call finds no stored file and starts
            // from the model again.
            if (!word.CriaDocumento(arquivoModelo))
                return;
            // With no recipient row the city and state marks stay as they are in the model,
            // whereas the address mark further down is replaced with empty text.
            if (destinatario) {
                Substitui(word, "CIDADE_DEST", Campo(*destinatario, "CIDADE"));
                Substitui(word, "UF_DEST", Campo(*destinatario, "ESTADO"));
            }
            AvancaProcessando(20);
            Substitui(word, "ASSUNTO", Campo(o, "ASSUNTO"));
            Substitui(word, "TIPO_REG", Apara(Campo(o, "NOMETIPOREG")));
            Substitui(word, "NOME", Apara(Campo(o, "NOME")));
            Substitui(word, "OFÍCIO_CART", Campo(o, "NUM_OFICIO_CART"));
            Substitui(word, "DESTINATÁRIO", Campo(o, "DESTINATARIO"));
            Substitui(word, "NOMEPESSOA", Campo(o, "NOMECONTATO"));
            Substitui(word, "CARGOPESSOA", Campo(o, "CARGOCONTATO"));
            Substitui(word, "OFÍCIO_TERC", Campo(o, "NUM_OFICIO_TERC"));
            AvancaProcessando(20);
            QString endereco;
            if (destinatario) {
                TDataSetMemoria& d = *destinatario;
                // Unlike the envelopes, the letter has a single mark for the whole address, so
                // city and state are passed along here.
                endereco = MontaEndereco(Campo(d, "ENDERECO"), Campo(d, "NUMPREDIO"), Campo(d, "COMPLEMENTO"),
                                         Campo(d, "BAIRRO"), Campo(d, "CIDADE"), Campo(d, "ESTADO"));
            }
            Substitui(word, "ENDEREÇO_DESTINATÁRIO", endereco);
            Substitui(word, "CIDADEUF_CART", CidadeUFCartorio());
            // Takes the date held in TInfoConexao instead of reading the workstation's clock, and
            // drops the time. TIPO_DATA marks both values as dates for the replacement.
            Substitui(word, "DATA_ATUAL", TInfoConexao::DataServidor.ParteData().TextoData(), TIPO_DATA);
            Substitui(word, "DATA_OFÍCIO", o.CampoPorNome(QStringLiteral("DATA")).ComoDataHora().TextoData(), TIPO_DATA);
            AvancaProcessando(20);
            // The clerk and the job title come from the caller, while the initials and the
            // typist's name below come from the logged user; they may be two different people.
            Substitui(word, "ESCREVENTE", p_Escrevente);
            Substitui(word, "CARGOESCREVENTE", p_CargoEscrevente);
            Substitui(word, "INICIAIS", TUsuarioLogado::Iniciais);
            // A user name of one word gives an empty text, so the mark then disappears from the
            // letter.
            Substitui(word, "NOMEDIGITADOR", PrimeiroNome(TUsuarioLogado::NomeCompleto));
            AtualizaMensagemProcessando(QStringLiteral("Finalizando..."));
            // Written only now, whole: a failure above stores nothing.
            word.SalvaDocumento(arquivo);
        }
        // Reached on both paths; a new letter has already been saved by now, so the clerk sees a
        // document that exists on disk.
        word.MostraDocumento();
    } catch (const std::exception& erro) {
        // Closed first, so that the progress window is not left open behind the error message.
        progresso.reset();
        ExibeMensagem(0, QString::fromUtf8(erro.what()), MSG_ERRO);
    }
}

void TOficio_EnvCTR::ImprimeEnvelopeCartorio(int p_IDOficio)
{
    // The null option leaves any "CONTEÚDO" mark of this model unfilled.
    EnvelopeDoOficio(p_IDOficio, "ENVELOPE_CARTORIO.DOT", std::nullopt);
}

void TOficio_EnvCTR::ImprimeEnvelopeAR(int p_IDOficio, const QString& p_Conteudo)
{
    // The string always becomes a present value, even when empty, so the "CONTEÚDO" mark is
    // replaced in every case.
    EnvelopeDoOficio(p_IDOficio, "ENVELOPE_AR.DOT", p_Conteudo);
}
