<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>banking</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Enviar Pagamento Eletrônico para o Banco</source>
        <translation>Enviar Pago Electrónico al Banco</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Opção</source>
        <translation>Opción</translation>
    </message>
    <message>
        <source>Aprovados</source>
        <translation>Aprobados</translation>
    </message>
    <message>
        <source>Enviados</source>
        <translation>Enviados</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Fecha Creación</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Fecha Pago</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>Confirme a senha para enviar...</source>
        <translation>Confirme la contraseña para enviar...</translation>
    </message>
    <message>
        <source>Confirme a senha para cancelar ...</source>
        <translation>Confirme la contraseña para cancelar ...</translation>
    </message>
    <message>
        <source>Inconsistências Arquivo Remessa Pag-For</source>
        <translation>Inconsistencias Archivo Remesa Pag-For</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Dígito Agência</source>
        <translation>Dígito Agencia</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <source>Dígito Conta</source>
        <translation>Dígito Cuenta</translation>
    </message>
    <message>
        <source>Banco/Agência/Conta</source>
        <translation>Banco/Agencia/Cuenta</translation>
    </message>
    <message>
        <source>Nº Pagamento</source>
        <translation>N.º Pago</translation>
    </message>
    <message>
        <source>Valor Documento</source>
        <translation>Valor Documento</translation>
    </message>
    <message>
        <source>Valor Pago</source>
        <translation>Valor Pagado</translation>
    </message>
    <message>
        <source>Tipo Documento</source>
        <translation>Tipo Documento</translation>
    </message>
    <message>
        <source>Forma Pagamento</source>
        <translation>Forma de Pago</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Ocorrência 1</source>
        <translation>Ocurrencia 1</translation>
    </message>
    <message>
        <source>Ocorrência 2</source>
        <translation>Ocurrencia 2</translation>
    </message>
    <message>
        <source>Ocorrência 3</source>
        <translation>Ocurrencia 3</translation>
    </message>
    <message>
        <source>Ocorrência 4</source>
        <translation>Ocurrencia 4</translation>
    </message>
    <message>
        <source>Ocorrência 5</source>
        <translation>Ocurrencia 5</translation>
    </message>
    <message>
        <source>Nº Título</source>
        <translation>N.º Título</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Banco do Retorno</source>
        <translation>Banco del Retorno</translation>
    </message>
    <message>
        <source>Modalidade do Título</source>
        <translation>Modalidad del Título</translation>
    </message>
    <message>
        <source>Processar</source>
        <translation>Procesar</translation>
    </message>
    <message>
        <source>Agendamento</source>
        <translation>Programado</translation>
    </message>
</context>
</TS>
