<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>WizardFramework::Wizard</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Avançar &gt;</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Finalizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>This assistant will guide you through the task.</source>
        <translation>Este assistente irá guiá-lo na tarefa.</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Assistente</translation>
    </message>
    <message>
        <source>Wizard banner</source>
        <translation>Banner do assistente</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Wizard navigation</source>
        <translation>Navegação do assistente</translation>
    </message>
</context>
</TS>
