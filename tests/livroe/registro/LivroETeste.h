#pragma once
// A Livro E entry on a fresh database: the office's Livro E numbering
// settings, the server date fixed, persons, a city, a judge and a cemetery
// to point at, and the one save road (the entry with its participants in
// one script).
#include "core/data/FbCliente.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "livroe/registro/LivroECTR.h"
#include "tests/support/ApresentadorGravador.h"
#include "tests/support/BancoTeste.h"
#include "tests/users/ImprimeTexto.h"

#include <QDate>

class TTesteLivroE : public TTesteComServidor {
protected:
    TTesteLivroE()
        : TTesteComServidor(true)
    {
    }
    void SetUp() override
    {
        TTesteComServidor::SetUp();
        DataServidor::Define(TDateTime::DeData(QDate(2024, 5, 10)));
        TCartorio::FolhasLivroE = 0;
        TCartorio::FVLivroE = QStringLiteral("N");
        TCartorio::CodEscreventePadrao = 3;
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (1, 'CAMPO GRANDE', 'MS', '5002704', 'BRASIL')");
        Sql("INSERT INTO CIDADE (CODCIDADE, CIDADE, ESTADO, CODIBGE, PAIS) VALUES (2, 'DOURADOS', 'MS', '5003702', 'BRASIL')");
        Sql("INSERT INTO JUIZ (CODJUIZ, NOMEJUIZ, VARALOCALIDADE, STATUS) VALUES (1, 'DR. PAULO D''ÁVILA', "
            "'1ª VARA DE FAMÍLIA', 'A')");
        Sql("INSERT INTO CEMITERIO (CODCEMITERIO, NOMECEMITERIO, CODCIDADE) VALUES (1, 'CEMITÉRIO SANTO AMARO', 2)");
        Sql("INSERT INTO MODELOLIVROE (CODMODELOLIVROE, DESCRICAO, ARQUIVO_TERMO, ARQUIVO_CERTIDAO, STATUS, "
            "TIPODOCUMENTO) VALUES (1, 'INTERDIÇÃO', 'TERMO_LE.DOT', 'CERT_LE.DOT', 'A', 'E')");
        Sql("INSERT INTO TIPO_REGSENTENCA (CODREGSENT, DESCRICAO, STATUS, PADRAO) VALUES (4, 'INTERDIÇÃO', 'A', 'N')");
    }
    void TearDown() override
    {
        DataServidor::Limpa();
        TCartorio::FVLivroE.clear();
        TCartorio::CodEscreventePadrao = 0;
        TTesteComServidor::TearDown();
    }
    // A person of the register.
    void Pessoa(int p_Codigo, const QString& p_Nome, const QString& p_Sexo = QStringLiteral("M"))
    {
        Sql(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, SEXO, TIPOCLIENTE) VALUES (%1, '%2', '%3', 'F')")
                .arg(p_Codigo)
                .arg(QString(p_Nome).replace(QLatin1Char('\''), QStringLiteral("''")), p_Sexo));
    }
    // A new entry of the kind with what its save requires; its key is
    // taken at the save, as the registration form asks (-1).
    static std::unique_ptr<TLivroECTR> Entrada(const char* p_Tipo)
    {
        auto e = TLivroECTR::NovoRegistro();
        e->CODLIVROE = -1;
        e->TIPODOCUMENTO = QString::fromLatin1(p_Tipo);
        e->CODESCREVENTE = 3;
        e->CODCIDADE = 1;
        e->CODMODELOLIVROE = 1;
        if (e->TIPODOCUMENTO == QLatin1String("E"))
            e->CODREGSENT = 4;
        else
            e->DATADOCUMENTO = TDateTime::DeData(QDate(2024, 5, 1));
        return e;
    }
    static bool Insere(TLivroECTR& p_Entrada)
    {
        TModel::InicializaScript();
        return TModel::Inserir(p_Entrada) && TModel::GravaScriptNoBanco();
    }
    static bool Altera(TLivroECTR& p_Entrada, const TModel* p_Copia)
    {
        TModel::InicializaScript();
        return TModel::Atualizar(p_Entrada, p_Copia) && TModel::GravaScriptNoBanco();
    }
    // The columns of every row of a select, "|" between columns, "<nulo>" for NULL.
    QStringList Linhas(const QString& p_Sql) const
    {
        auto con = NovaConexao();
        TComandoFirebird cmd(*con, p_Sql);
        cmd.Abre();
        QStringList linhas;
        while (cmd.Proximo()) {
            QStringList valores;
            for (int i = 0; i < cmd.NumeroColunas(); ++i)
                valores << (cmd.Nulo(i) ? QStringLiteral("<nulo>") : cmd.Valor(i).toString().trimmed());
            linhas << valores.join(QLatin1Char('|'));
        }
        return linhas;
    }
    QStringList Textos() const
    {
        QStringList t;
        for (const auto& m : Gravador().mensagens)
            t << m.texto;
        return t;
    }
};
