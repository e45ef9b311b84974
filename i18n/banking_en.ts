<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>banking</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Posting Inconsistencies</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Printed:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Enviar Pagamento Eletrônico para o Banco</source>
        <translation>Send Electronic Payment to the Bank</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Opção</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Aprovados</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Enviados</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Creation Date</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Payment Date</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Amount</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Confirme a senha para enviar...</source>
        <translation>Confirm the password to send...</translation>
    </message>
    <message>
        <source>Confirme a senha para cancelar ...</source>
        <translation>Confirm the password to cancel ...</translation>
    </message>
    <message>
        <source>Inconsistências Arquivo Remessa Pag-For</source>
        <translation>Pag-For Remittance File Inconsistencies</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Bill</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Nº</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>Tax ID</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Dígito Agência</source>
        <translation>Branch Digit</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Dígito Conta</source>
        <translation>Account Digit</translation>
    </message>
    <message>
        <source>Banco/Agência/Conta</source>
        <translation>Bank/Branch/Account</translation>
    </message>
    <message>
        <source>Nº Pagamento</source>
        <translation>Payment No.</translation>
    </message>
    <message>
        <source>Valor Documento</source>
        <translation>Document Amount</translation>
    </message>
    <message>
        <source>Valor Pago</source>
        <translation>Amount Paid</translation>
    </message>
    <message>
        <source>Tipo Documento</source>
        <translation>Document Type</translation>
    </message>
    <message>
        <source>Forma Pagamento</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Ocorrência 1</source>
        <translation>Occurrence 1</translation>
    </message>
    <message>
        <source>Ocorrência 2</source>
        <translation>Occurrence 2</translation>
    </message>
    <message>
        <source>Ocorrência 3</source>
        <translation>Occurrence 3</translation>
    </message>
    <message>
        <source>Ocorrência 4</source>
        <translation>Occurrence 4</translation>
    </message>
    <message>
        <source>Ocorrência 5</source>
        <translation>Occurrence 5</translation>
    </message>
    <message>
        <source>Nº Título</source>
        <translation>Bill No.</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Banco do Retorno</source>
        <translation>Return Bank</translation>
    </message>
    <message>
        <source>Modalidade do Título</source>
        <translation>Bill Modality</translation>
    </message>
    <message>
        <source>Processar</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Agendamento</source>
        <translation>Scheduled</translation>
    </message>
</context>
</TS>
