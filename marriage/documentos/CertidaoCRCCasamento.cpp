// The certificate file of a marriage entry for the CRC site: the shared
// envelope and writer with the marriage body and the two parties' blocks.
#include "entries/comum/CertidaoCRC.h"
#include "core/base/EstadoCivil.h"
#include "core/base/Texto.h"
#include "core/state/InfoConexao.h"
#include "core/system/Log.h"
#include "core/system/Mensagem.h"
#include "core/widgets/Processando.h"
#include "documents/redacao/Extenso.h"
#include "documents/redacao/NomesFrases.h"
#include "marriage/casamento/DadosAdicionaisCasamento.h"
#include "marriage/documentos/DocumentosCasamento.h"
#include "marriage/partes/NoivaCTR.h"
#include "marriage/partes/NoivoCTR.h"
#include "shell/empresa/InfoEmpresa.h"
#include "entries/comum/RegrasRegistroCivil.h"

#include <QFileInfo>

namespace {

// The registry number of an entry sent without one: built (the kind digit
// of the entry's book), then stored in its row.
QString NovaMatricula(const TCasamentoCTR& c)
{
    // The same species goes to the building and to the storing of the number, so the kind digit
    // and the row it is written to belong to the same sort of book.
    const TEspecieRegistro especie = TCasamentoCTR::EspecieDoLivro(c.LETRA_LIVRO);
    const QString matricula = RegrasRegistroCivil::MontaMatriculaRegistro(
        especie, c.DATAREGISTRO, c.CODLOCALIDADE, c.LIVROCASAMENTO, c.FOLHACASAMENTO, c.ORDEMCASAMENTO);
    // Making the file for an entry without a number therefore also changes stored data. The object
    // in memory was loaded before this write, so the caller has to put the returned number in it
    // as well.
    RegrasRegistroCivil::GravaMatriculaRegistro(especie, c.PROCESSO, matricula);
    return matricula;
}

// "12 de MARÇO de 2015", "MARÇO de 2015", "2015": the parts of the union's
// start that are known.
QString InicioUniao(const TCasamentoCTR& c)
{
    QStringList partes;
    // A part of zero or less counts as unknown and drops out together with its " de ": day 12,
    // month 0 and year 2015 give "12 de 2015". With all three unknown the result is empty.
    if (c.DIAINICIOUE > 0)
        partes << QString::number(c.DIAINICIOUE);
    if (c.MESINICIOUE > 0)
        partes << RetornaNomeMes(c.MESINICIOUE);
    if (c.ANOINICIOUE > 0)
        partes << QString::number(c.ANOINICIOUE);
    return partes.join(QStringLiteral(" de "));
}

// The book sentence; a stable union adds the sentence of its conversion.
QString FraseLivro(const TCasamentoCTR& c, const TDadosAdicioanaisCasamento& a)
{
    // The book word names the book the entry is in, as its registry number's
    // kind digit does.
    const bool livroB = ParametrosLivroCasamento(c.LETRA_LIVRO).TipoLivroCNJ == 2;
    // Book 5, sheet 12 and term 340 in a book of type 2 give "Certidão extraída do livro B-5, Fls
    // 12, Termo 340. "; a book of another type gives "B-AUX-5". The space at the end lets the
    // conversion sentence follow directly.
    QString frase = QStringLiteral("Certidão extraída do livro ") +
                    (livroB ? QStringLiteral("B-") : QStringLiteral("B-AUX-")) + QString::number(c.LIVROCASAMENTO) +
                    QStringLiteral(", Fls ") + QString::number(c.FOLHACASAMENTO) + QStringLiteral(", Termo ") +
                    QString::number(c.ORDEMCASAMENTO) + QStringLiteral(". ");
    // The judge and the court come from the additional data, while the dates and the case number
    // come from the entry, so both objects must belong to the same marriage.
    if (Apara(c.TIPOCASAMENTO) == QLatin1String("U"))
        frase += QStringLiteral("Registro da Conversão da União Estável em Casamento conforme sentença proferida em ") +
                 TextoDataDocumento(c.DATAPROLATADAUE) + QStringLiteral(", pelo Dr. ") + a.NOMEJUIZ +
                 QStringLiteral(", MM. Juiz de Direito da ") + a.VARALOCALIDADE +
                 QStringLiteral(", que transitou em julgado em ") + TextoDataDocumento(c.DATAJULGADOUE) +
                 QStringLiteral(", extraída dos autos nº ") + c.NUMEROAUTOS +
                 QStringLiteral(" de Procedimento do Juizado Especial Cível. ") +
                 QStringLiteral("União Estável iniciada em ") + InicioUniao(c) + QStringLiteral(". ");
    return frase;
}

QString NomeRegistrado(const TParteDocumento& p)
{
    // The new name wins. It is empty for a party that keeps its name, and then the registered name
    // is used.
    return p.NovoNome().isEmpty() ? p.NomeRegistrado() : p.NovoNome();
}

QString CPFRegistrado(const TParteDocumento& p)
{
    // A CPF that is blank after trimming is sent as a fixed text, so the element is not left
    // without content.
    const QString cpf = p.Aparado("CPF");
    return cpf.isEmpty() ? QStringLiteral("SEM INFORMAÇÃO") : cpf;
}

}  // namespace

QString TCasamentoCTR::GeraXMLCasamento_CRC(int p_CodCasamento)
{
    // Owned by a unique_ptr, so the early return below gets rid of the window too.
    std::unique_ptr<TfrmProcessando> progresso(
        MostraProcessando(nullptr, QStringLiteral("Montando arquivo..."), true, 100));
    const QString codigo = QString::number(p_CodCasamento);
    const auto o = CarregaObjeto(codigo);
    // Comparing the loaded PROCESSO with the requested code shows whether a row was found. Codes
    // of zero or less are refused separately, because a blank object whose PROCESSO is 0 would
    // otherwise match a request for 0. The caller gets an empty string.
    if (p_CodCasamento <= 0 || o->PROCESSO != p_CodCasamento) {
        ExibeMensagem(0, QStringLiteral("Registro de casamento não localizado."), MSG_INFORMACAO);
        return QString();
    }
    // Not const, because the registry number may still be filled in below.
    TCasamentoCTR& c = *o;
    const auto averbacoes = CarregaAverbacoesCasamento(p_CodCasamento);
    const auto noivo = TNoivoCTR::CarregaObjeto(QString::number(c.CODNOIVO));
    const auto noiva = TNoivaCTR::CarregaObjeto(QString::number(c.CODNOIVA));
    const auto nomesNoivo = TNoivoCTR::CarregaDadosAdicionaisNoivo(c.CODNOIVO);
    const auto nomesNoiva = TNoivaCTR::CarregaDadosAdicionaisNoiva(c.CODNOIVA);
    const auto adicionais = TDadosAdicioanaisCasamento::Carrega(p_CodCasamento);
    GravaLog(QStringLiteral("Certidão Casamento XML CRC: Carregando dados ") + codigo, TInfoConexao::LogAtivo);
    AvancaProcessando(10);
    // This has to come before the body is put together, since the "matricula" element reads the
    // number from c.
    if (Apara(c.MATRICULA).isEmpty())
        c.MATRICULA = NovaMatricula(c);

    // The flag at the end tells the parties apart: false for the groom, true for the bride.
    const TParteDocumento pNoivo(*noivo, *nomesNoivo, false), pNoiva(*noiva, *nomesNoiva, true);
    const QString observacoes =
        TextoObservacoesCRC(c.OBSERVACAO, FraseLivro(c, *adicionais), MontaTextoAverbacoes(averbacoes));
    AvancaProcessando(20);

    // The first callback writes the marriage body and the second the parties' block. Both capture
    // the locals of this method by reference, so they must have run by the time it returns.
    const QByteArray bytes = MontaCertidaoCRC(
        TInfoEmpresa::CodServentia,
        [&](TXmlCRC& x) {
            // Counted from the same list that supplied the annotation text in observacoes, so the
            // number and the text agree.
            x.Elemento("qtd_averbacoes", QString::number(averbacoes.size()));
            x.Elemento("nome_registrado_1", NomeRegistrado(pNoivo));
            x.Elemento("nome_registrado_2", NomeRegistrado(pNoiva));
            x.Elemento("cpf_registrado_1", CPFRegistrado(pNoivo));
            x.Elemento("cpf_registrado_2", CPFRegistrado(pNoiva));
            x.Elemento("matricula", c.MATRICULA);
            x.Elemento("nomes_datas_locais",
                       QualificacaoContraente(pNoivo) + QStringLiteral("; e ") + QualificacaoContraente(pNoiva));
            x.Elemento("data_registro_extenso", DataPorExtenso(c.DATAREGISTRO));
            x.Elemento("data_registro", TextoDataDocumento(c.DATAREGISTRO));
            x.Elemento("regime_bens", DescricaoRegimeBens(c.REGIMEDEBENS));
            // The registered and the new name of both parties are passed, because an empty new
            // name is what shows that a party keeps its own.
            x.Elemento("novos_nomes", DescricaoAlteracaoNomes(pNoivo.NomeRegistrado(), pNoivo.NovoNome(),
                                                              pNoiva.NomeRegistrado(), pNoiva.NovoNome()));
            x.Elemento("observacoes_averbacoes", observacoes);
        },
        [&](TXmlCRC& x) {
            x.Abre("registrados");
            // Both parties go between Abre and Fecha, so "registrado_1" and "registrado_2" end up
            // inside "registrados"; the order, groom then bride, matches the numbering used in the
            // body.
            x.Registrado("registrado_1", pNoivo.Documentos(), pNoivo.Texto("CEP"));
            AvancaProcessando(5);
            x.Registrado("registrado_2", pNoiva.Documentos(), pNoiva.Texto("CEP"));
            AvancaProcessando(5);
            x.Fecha();
        });
    AvancaProcessando(20);
    // The window is closed here and not at the end of the scope, so that it is gone before the
    // file is saved and announced.
    progresso.reset();
    // The registered names are used here, even for a party that takes a new name.
    return GravaEAnunciaCertidaoCRC(QStringLiteral("CASAMENTO"),
                                    pNoivo.NomeRegistrado() + QLatin1Char('_') + pNoiva.NomeRegistrado(), bytes);
}
