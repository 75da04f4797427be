<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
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
        <translation>&lt; 뒤로(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <extracomment>Button: goes on to the next page. Keep the arrow after the word in a right-to-left language too: a mirrored dialog draws it mirrored.</extracomment>
        <translation>다음(&amp;N) &gt;</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <extracomment>Button on the last page: ends the wizard and keeps what was entered.</extracomment>
        <translation>마침(&amp;F)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>button</comment>
        <extracomment>Button: closes the wizard and drops what was entered. No mnemonic: Escape does the same.</extracomment>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Button: shows help for the page on show.</extracomment>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Co&amp;mmit</source>
        <extracomment>Next on a commit page: once it is pressed, the pages before cannot be returned to.</extracomment>
        <translation>확정(&amp;M)</translation>
    </message>
    <message>
        <source>Wizard</source>
        <extracomment>The window&apos;s title while the application gives it none.</extracomment>
        <translation>마법사</translation>
    </message>
    <message>
        <source>Wizard banner</source>
        <extracomment>What screen readers call the picture along the wizard&apos;s top.</extracomment>
        <translation>마법사 배너</translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>accessible name of the progress bar</comment>
        <extracomment>What screen readers call the progress bar in the button row.</extracomment>
        <translation>진행률</translation>
    </message>
    <message>
        <source>Wizard navigation</source>
        <extracomment>What screen readers call the row of navigation buttons.</extracomment>
        <translation>마법사 탐색</translation>
    </message>
    <message>
        <source>Resize the wizard</source>
        <extracomment>What screen readers call the grip that resizes the window.</extracomment>
        <translation>마법사 크기 조정</translation>
    </message>
    <message>
        <source>The page is larger than the window: scroll to see all of it.</source>
        <translation>페이지가 창보다 큽니다. 스크롤하여 전체를 확인하십시오.</translation>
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
        <translation>필수</translation>
    </message>
    <message>
        <source>Step %1</source>
        <extracomment>A step&apos;s title in the step list when no page of it has one; %1 is its place among the steps, from 1.</extracomment>
        <translation>%1단계</translation>
    </message>
    <message>
        <source>Step %1 of %2.</source>
        <extracomment>The start of what screen readers hear of the page area: the current step&apos;s place among the steps.</extracomment>
        <translation>총 %2단계 중 %1단계.</translation>
    </message>
    <message>
        <source>Completed</source>
        <extracomment>A step in the wizard&apos;s step list the person has been through.</extracomment>
        <translation>완료</translation>
    </message>
    <message>
        <source>Current step</source>
        <extracomment>The step of the page on show, in the wizard&apos;s step list.</extracomment>
        <translation>현재 단계</translation>
    </message>
    <message>
        <source>Skipped</source>
        <extracomment>A step the wizard&apos;s route passed over.</extracomment>
        <translation>건너뜀</translation>
    </message>
    <message>
        <source>Not yet visited</source>
        <extracomment>A step the person has not reached yet.</extracomment>
        <translation>아직 방문하지 않음</translation>
    </message>
    <message>
        <source>Steps</source>
        <extracomment>What screen readers call the wizard&apos;s list of steps.</extracomment>
        <translation>단계</translation>
    </message>
</context>
</TS>
