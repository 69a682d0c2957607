/*
 * Lets one test body serve four unrelated annotation classes. TipoTeste<C> reads the table and
 * column names from the class's own map and wraps its calls in std::function members, and
 * TiposTeste() adds what the class does not tell, such as the INSERT of the parent record and the
 * expected message words. TTesteAverbacoes then sets the global state a save or deletion relies
 * on, and offers helpers that build, save and read back annotations through a TTipoTeste. A test
 * normally calls Nova, changes values if it needs to, calls Insere, and checks the result with
 * Numeros or SQL.
 */
#pragma once
// The annotations of the four kinds of record on a fresh database: each kind
// told by its class and the columns a test reads back, the server date
// fixed, a clerk logged in at a named workstation, and the supervisor
// release window answered by the test.
#include "core/base/Matricula.h"
#include "core/data/Firebird.h"
#include "core/state/DataServidor.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/widgets/JanelaModal.h"
#include "livroe/averbacoes/AverbaCasamentoCTR.h"
#include "livroe/averbacoes/AverbaLivroECTR.h"
#include "livroe/averbacoes/AverbaNascCTR.h"
#include "livroe/averbacoes/AverbaObitosCTR.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"
#include "users/liberacao/FrmLiberarTransacao.h"

#include <QDate>
#include <QDialog>

#include <functional>
#include <memory>
#include <ostream>

// One kind of record with its annotations.
struct TTipoTeste {
    // Kept as a bare pointer, so it must point to text that outlives the struct, such as a string
    // literal.
    const char* nome;
    QString tabela, chave, numero, dataDoRegistro;
    QString registro;       // the INSERT of its record, key %1, registered on %2 (yyyy-mm-dd)
    // Taken from the third word of registro, not given separately.
    QString tabelaRegistro;
    QString fimAnterior;    // the end of the message of a date before the record's
    QString tituloTexto;    // how the required-field message names an empty text
    bool alteradoNulo;      // never sent: ALTERADO_SIRC NULL
    QString tituloLiberacao;
    // The caller owns the new object; nothing is stored until it is saved.
    std::function<std::unique_ptr<TModel>()> novo;
    // Takes the record key, then the annotation number.
    std::function<std::unique_ptr<TModel>(int, int)> carrega;
    // Takes the record key, the annotation number and the annotation's text, which the
    // supervisor's window shows.
    std::function<bool(int, int, const QString&)> exclui;
    // Fills seven strings in this order: select, from, fixed part, filter, order, active,
    // inactive.
    std::function<void(QString&, QString&, QString&, QString&, QString&, QString&, QString&)> pecasConsulta;
};

// Google Test finds this by argument lookup and prints the kind's name in failures instead of the
// struct's raw bytes.
inline void PrintTo(const TTipoTeste& p_Tipo, std::ostream* p_Saida) { *p_Saida << p_Tipo.nome; }

template <class C>
TTipoTeste TipoTeste(const char* p_Nome, const char* p_Registro, const char* p_FimAnterior, const char* p_TituloTexto,
                     bool p_AlteradoNulo, const char* p_TituloLiberacao)
{
    const auto& t = C::Tipo();
    // The values follow the order in which the members are declared, so a new member needs its
    // value at the same position here. The record's table is word 2 counting from 0: "INSERT INTO
    // OBITO (..." gives OBITO, which requires single spaces up to the name. The empty string and
    // the nullptr are placeholders for dataDoRegistro and carrega, both set further down.
    TTipoTeste r{p_Nome,
                 C::MapaDaClasse().NomeTabela(),
                 t.ColunaRegistro,
                 t.ColunaNumero,
                 QString(),
                 QString::fromUtf8(p_Registro),
                 QString::fromUtf8(p_Registro).section(QLatin1Char(' '), 2, 2),
                 QString::fromUtf8(p_FimAnterior),
                 QString::fromUtf8(p_TituloTexto),
                 p_AlteradoNulo,
                 QString::fromUtf8(p_TituloLiberacao),
                 [] { return std::unique_ptr<TModel>(C::NovoRegistro()); },
                 nullptr,
                 [](int r, int n, const QString& x) { return C::ExcluirAverbacao(r, n, x); },
                 [](QString& a, QString& b, QString& c, QString& d, QString& e, QString& f, QString& g) {
                     // Called on a temporary object, since the query pieces do not depend on a
                     // particular annotation.
                     C().CarregaSelectConsulta(a, b, c, d, e, f, g);
                 }};
    // Copies for the lambda to hold by value; a reference to r would dangle once this function has
    // returned.
    const QString chave = r.chave, numero = r.numero;
    r.carrega = [chave, numero](int p_Registro, int p_Numero) {
        // For birth 7 and annotation 2 the condition reads " CODNASCIMENTO = 7 AND NUMAVERBANASC =
        // 2".
        return std::unique_ptr<TModel>(C::CarregaObjeto(QString::number(p_Registro), QString(), QString(),
                                                        QStringLiteral(" %1 = %2 AND %3 = %4")
                                                            .arg(chave)
                                                            .arg(p_Registro)
                                                            .arg(numero)
                                                            .arg(p_Numero)));
    };
    // The property with the record's date has a different name in each class and is found by its
    // prefix. The annotation's own DATAREGISTRO does not match, as it lacks the underscore after
    // DATA. With no match the name stays empty.
    for (const TPropriedade& p : C::MapaDaClasse().Propriedades())
        if (p.Nome().startsWith(QLatin1String("DATA_REGISTRO_")))
            r.dataDoRegistro = p.Nome();
    return r;
}

inline std::vector<TTipoTeste> TiposTeste()
{
    // In each INSERT %1 stands for both the key and the order number, and %2 for the date, which a
    // marriage uses twice. Livro E differs from the rest in two expectations: its empty text is
    // reported under the column name, and its ALTERADO_SIRC is stored as NULL.
    return {
        TipoTeste<TAverbaNascCTR>(
            "Nascimento",
            "INSERT INTO NASCIMENTO (CODNASCIMENTO, NOME, LIVRONASCIMENTO, FOLHANASCIMENTO, FRENTEVERSO, "
            "ORDEMNASCIMENTO, DATAREGISTRO, SITUACAOREGISTRO) VALUES (%1, 'ANA D''ÁVILA', 1, 10, 'V', %1, '%2', 'A')",
            "Anterior a data do Registro de Nascimento.", "Descrição da Averbação/Anotação/Retificação", false,
            "/IEXCLUSÃO DE AVERBAÇÃO DE NASCIMENTO"),
        TipoTeste<TAverbaObitosCTR>(
            "Obito",
            "INSERT INTO OBITO (CODOBITO, NOME, LIVROOBITO, FOLHAOBITO, FRENTEVERSO, ORDEMOBITO, DATAREGISTRO, "
            "SITUACAOREGISTRO) VALUES (%1, 'LUIZ SOUZA', 8, 2, 'F', %1, '%2', 'A')",
            "Anterior a data de Registro do Óbito", "Descrição da Averbação/Anotação/Retificação", false,
            "/IEXCLUSÃO DE AVERBAÇÃO DE ÓBITO"),
        TipoTeste<TAverbaCasamentoCTR>(
            "Casamento",
            "INSERT INTO CASAMENTO (PROCESSO, LIVROCASAMENTO, FOLHACASAMENTO, FRENTEVERSO, ORDEMCASAMENTO, "
            "DATACASAMENTO, DATAREGISTRO, TIPOCASAMENTO, TIPOREGISTRO, SITUACAOREGISTRO) VALUES (%1, 2, 5, 'F', %1, "
            "'%2', '%2', 'C', 'R', 'A')",
            "Anterior a data de Registro do Casamento", "Descrição da Averbação/Anotação/Retificação", false,
            "/IEXCLUSÃO DE AVERBAÇÃO DE CASAMENTO"),
        TipoTeste<TAverbaLivroECTR>(
            "LivroE",
            "INSERT INTO LIVROE (CODLIVROE, NOME, LIVRO, FOLHA, ORDEM, FRENTEVERSO, TIPO, TIPODOCUMENTO, "
            "DATAREGISTRO) VALUES (%1, 'MARCOS EMANCIPADO', 1, 3, %1, 'F', 'EMANCIPAÇÃO', 'E', '%2')",
            "Anterior a data do Registro no Livro E.", "AVERBACAO", true, "/IEXCLUSÃO DE AVERBAÇÃO DE LIVRO E"),
    };
}

class TTesteAverbacoes : public TTesteComServidor {
protected:
    TTesteAverbacoes()
        : TTesteComServidor(true)
    {
    }
    void SetUp() override
    {
        TTesteComServidor::SetUp();
        // Pins the server date to the same day that Hoje() gives the annotations.
        DataServidor::Define(Hoje());
        TUsuarioLogado::UCIdUser = 30;
        TUsuarioLogado::NomeLogin = QStringLiteral("CLARA");
        TInfoConexao::NomeComputador = QStringLiteral("BALCAO-01");
        // Stands in for showing a dialog, so no test waits for a click. Windows other than the
        // supervisor's are answered as cancelled.
        DefineExibeModal([this](QDialog& p_Janela) {
            if (auto* l = qobject_cast<TFrmLiberarTransacao*>(&p_Janela)) {
                // Noted before the answer is chosen, so refused requests are in the list as well.
                m_Pedidos << l->LinhasSolicitacao.join(QLatin1Char('|'));
                return m_Libera ? TFrmLiberarTransacao::RESULTADO_LIBERADA : int(QDialog::Rejected);
            }
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        // The handler holds this fixture's pointer, and Google Test destroys the fixture after
        // each test, so it must not stay installed.
        DefineExibeModal(nullptr);
        DataServidor::Limpa();
        TUsuarioLogado::UCIdUser = 0;
        TUsuarioLogado::NomeLogin.clear();
        TTesteComServidor::TearDown();
    }
    static TDateTime Hoje() { return TDateTime::DeData(QDate::currentDate()); }
    // Negative values go back in time: Dia(-1) is yesterday.
    static TDateTime Dia(int p_DiasDeHoje) { return TDateTime::DeData(QDate::currentDate().addDays(p_DiasDeHoje)); }
    static QVariant Data(TDateTime p_Data) { return QVariant::fromValue(p_Data); }

    // A new annotation of the record, dated today, with its text.
    static std::unique_ptr<TModel> Nova(const TTipoTeste& p_Tipo, int p_Registro, const QString& p_Texto)
    {
        // Leaves the number column as the class starts it and only builds the object; Insere does
        // the saving.
        auto a = p_Tipo.novo();
        a->DefineValor(p_Tipo.chave, p_Registro);
        a->DefineValor(QStringLiteral("DATAREGISTRO"), Data(Hoje()));
        a->DefineValor(QStringLiteral("TIPO_AVERB_ANOT"), QStringLiteral("V"));
        a->DefineValor(QStringLiteral("IMPRIME_NA_CERTIDAO"), QStringLiteral("S"));
        a->DefineValor(QStringLiteral("AVERBACAO"), p_Texto);
        return a;
    }
    // A save as the register form makes it: one script, one transaction.
    static bool Insere(TModel& p_Averbacao)
    {
        // The script is shared static state, so it is started afresh for each save. If Inserir
        // refuses the annotation, the && stops before anything is written to the database.
        TModel::InicializaScript();
        return TModel::Inserir(p_Averbacao) && TModel::GravaScriptNoBanco();
    }
    static bool Altera(TModel& p_Averbacao, const TModel* p_Copia)
    {
        // Follows the same steps as Insere, with p_Copia handed on to Atualizar.
        TModel::InicializaScript();
        return TModel::Atualizar(p_Averbacao, p_Copia) && TModel::GravaScriptNoBanco();
    }
    // The record's annotation numbers, in order.
    QList<int> Numeros(const TTipoTeste& p_Tipo, int p_Registro) const
    {
        auto con = NovaConexao();
        // The three-string arg fills %1 to %3 in one go, both uses of %1 included, and leaves %4
        // for the key. For birth 7: SELECT NUMAVERBANASC FROM AVERBANASC WHERE CODNASCIMENTO = 7
        // ORDER BY NUMAVERBANASC.
        TComandoFirebird cmd(*con, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4 ORDER BY %1")
                                       .arg(p_Tipo.numero, p_Tipo.tabela, p_Tipo.chave)
                                       .arg(p_Registro));
        cmd.Abre();
        QList<int> numeros;
        while (cmd.Proximo())
            numeros << cmd.Valor(0).toInt();
        return numeros;
    }
    QStringList Textos() const
    {
        // Mostly joined into an assertion's output, so that a failed save shows what the clerk
        // would have been told.
        QStringList t;
        for (const TPedidoMensagem& m : Gravador().mensagens)
            t << m.texto;
        return t;
    }
    // A registry number with its right check digits.
    static QString MatriculaValida()
    {
        // Thirty digits: office 123456, collection 01, service 55, year 2020, kind 1, book 00001,
        // page 001, term 0000001. The two check digits bring it to 32.
        const QString corpo = QStringLiteral("123456015520201000010010000001");
        return corpo + DigitoMatricula(corpo);
    }

    // Refuses by default, so a deletion that needs a release fails unless the test sets this to
    // true first.
    bool m_Libera = false;
    // One entry per supervisor window, its lines joined with bars.
    QStringList m_Pedidos;
};
