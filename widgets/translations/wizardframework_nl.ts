<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Write &quot;RTL&quot; in a right-to-left language (Arabic, Hebrew), else &quot;LTR&quot;: Qt mirrors the application by it.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>WizardFramework::Wizard</name>
    <message>
        <source>&lt; &amp;Back</source>
        <extracomment>Button: returns to the page before. The arrow points back. Keep it before the word in a right-to-left language too: a mirrored dialog draws it mirrored, pointing back there.</extracomment>
        <translation>&lt; &amp;Terug</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <extracomment>Button: goes on to the next page. Keep the arrow after the word in a right-to-left language too: a mirrored dialog draws it mirrored.</extracomment>
        <translation>&amp;Volgende &gt;</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <extracomment>Button on the last page: ends the wizard and keeps what was entered.</extracomment>
        <translation>Vo&amp;ltooien</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <extracomment>Button: closes the wizard and drops what was entered. No mnemonic: Escape does the same.</extracomment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Button: shows help for the page on show.</extracomment>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Co&amp;mmit</source>
        <extracomment>Next on a commit page: once it is pressed, the pages before cannot be returned to.</extracomment>
        <translation>&amp;Bevestigen</translation>
    </message>
    <message>
        <source>Wizard</source>
        <extracomment>The window&apos;s title while the application gives it none.</extracomment>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Wizard banner</source>
        <extracomment>What screen readers call the picture along the wizard&apos;s top.</extracomment>
        <translation>Banner van de assistent</translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>accessible name of the progress bar</comment>
        <extracomment>What screen readers call the progress bar in the button row.</extracomment>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Wizard navigation</source>
        <extracomment>What screen readers call the row of navigation buttons.</extracomment>
        <translation>Navigatie van de assistent</translation>
    </message>
    <message>
        <source>Resize the wizard</source>
        <extracomment>What screen readers call the grip that resizes the window.</extracomment>
        <translation>Grootte van de assistent wijzigen</translation>
    </message>
    <message>
        <source>The page is larger than the window: scroll to see all of it.</source>
        <translation>De pagina is groter dan het venster: schuif om alles te zien.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>page title and description</comment>
        <extracomment>The name screen readers hear for a page: its title, then its description.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Required</source>
        <comment>accessible description of a mandatory field</comment>
        <extracomment>What screen readers add to a field that must be filled in before Next.</extracomment>
        <translation>Verplicht</translation>
    </message>
    <message>
        <source>Step %1</source>
        <extracomment>A step&apos;s title in the step list when no page of it has one; %1 is its place among the steps, from 1.</extracomment>
        <translation>Stap %1</translation>
    </message>
    <message>
        <source>Step %1 of %2.</source>
        <extracomment>The start of what screen readers hear of the page area: the current step&apos;s place among the steps.</extracomment>
        <translation>Stap %1 van %2.</translation>
    </message>
    <message>
        <source>Completed</source>
        <extracomment>A step in the wizard&apos;s step list the person has been through.</extracomment>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Current step</source>
        <extracomment>The step of the page on show, in the wizard&apos;s step list.</extracomment>
        <translation>Huidige stap</translation>
    </message>
    <message>
        <source>Skipped</source>
        <extracomment>A step the wizard&apos;s route passed over.</extracomment>
        <translation>Overgeslagen</translation>
    </message>
    <message>
        <source>Not yet visited</source>
        <extracomment>A step the person has not reached yet.</extracomment>
        <translation>Nog niet bezocht</translation>
    </message>
    <message>
        <source>Steps</source>
        <extracomment>What screen readers call the wizard&apos;s list of steps.</extracomment>
        <translation>Stappen</translation>
    </message>
</context>
</TS>
