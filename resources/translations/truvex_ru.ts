<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Engine</name>
    <message>
        <source>Ці дані не передбачені для вибраного завдання !</source>
        <translation>Эти данные не предусмотрены для выбранного задания !</translation>
    </message>
    <message>
        <source>Кількість змінних не може перебільшувати 31 штуки !</source>
        <translation>Количество переменных не может превышать 31 штуки !</translation>
    </message>
    <message>
        <source>Навчиться розташовувати дужки !</source>
        <translation>Научитесь расставлять скобки !</translation>
    </message>
    <message>
        <source>  не може стояти після імені змінної або константи !</source>
        <translation>  не может стоять после имени переменной или константы !</translation>
    </message>
    <message>
        <source>Ім&apos;я змінної не може стояти після константи !</source>
        <translation>Имя переменной не может стоять после константы !</translation>
    </message>
    <message>
        <source>  не може стояти після заперечення !</source>
        <translation>  не может стоять после отрицания !</translation>
    </message>
    <message>
        <source>  не може бути в цієї позиції !</source>
        <translation>  не может быть в этой позиции !</translation>
    </message>
    <message>
        <source>  не може бути після &apos;)&apos;</source>
        <translation>  не может быть после &apos;)&apos;</translation>
    </message>
    <message>
        <source> - Недопустимий символ у цій позиції !</source>
        <translation> - Недопустимый символ в этой позиции !</translation>
    </message>
    <message>
        <source>  не може бути в кінці формули</source>
        <translation>  не может быть в конце формулы</translation>
    </message>
    <message>
        <source>Немає змінних</source>
        <translation>Нет переменных</translation>
    </message>
    <message>
        <source>Немає висновку !</source>
        <translation>Нет заключения !</translation>
    </message>
    <message>
        <source>Рівняння не містить знак &apos;=&apos;</source>
        <translation>Уравнение не содержит знак &apos;=&apos;</translation>
    </message>
    <message>
        <source>Знак &apos;=&apos; не може бути останнім або першим у рівнянні</source>
        <translation>Знак &apos;=&apos; не может быть последним или первым в уравнении</translation>
    </message>
    <message>
        <source>Немає жодної посилки !</source>
        <translation>Нет ни одной посылки !</translation>
    </message>
    <message>
        <source>Немає жодної функції !</source>
        <translation>Нет ни одной функции !</translation>
    </message>
    <message>
        <source>Неправильне ім&apos;я змінної  </source>
        <translation>Неправильное имя переменной  </translation>
    </message>
    <message>
        <source>Змінна з ім&apos;ям  </source>
        <translation>Переменная с именем  </translation>
    </message>
    <message>
        <source>  вже існує</source>
        <translation>  уже существует</translation>
    </message>
    <message>
        <source> В наборі   </source>
        <translation> В наборе   </translation>
    </message>
    <message>
        <source> не відоме значення функції</source>
        <translation> не известно значение функции</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не існує</source>
        <translation>Файл &quot;%1&quot; не существует</translation>
    </message>
    <message>
        <source>Файл-параметр завдання відсутній</source>
        <translation>Файл-параметр задания отсутствует</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Файл (</source>
        <translation>Файл (</translation>
    </message>
    <message>
        <source>не існує</source>
        <translation>не существует</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Про програму</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Середовище для вивчення та контролю знань з логіки висловлювань: таблиці істинності, досконалі та мінімальні нормальні форми, рівносильність, логічне слідування, системи булевих рівнянь, класи Поста.</source>
        <translation>Среда для изучения и контроля знаний по логике высказываний: таблицы истинности, совершенные и минимальные нормальные формы, равносильность, логическое следование, системы булевых уравнений, классы Поста.</translation>
    </message>
    <message>
        <source>© Розробники Truvex, 2026</source>
        <translation>© Разработчики Truvex, 2026</translation>
    </message>
    <message>
        <source>Версія %1</source>
        <translation>Версия %1</translation>
    </message>
</context>
<context>
    <name>TErrorForm</name>
    <message>
        <source>Помилка </source>
        <translation>Ошибка </translation>
    </message>
</context>
<context>
    <name>TFonForm</name>
    <message>
        <source>Новий</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Новий файл|Створити новий файл</source>
        <translation>Новый файл|Создать новый файл</translation>
    </message>
    <message>
        <source>Відкрити</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Відкрити файл</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Записати</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Записати файл</source>
        <translation>Записать файл</translation>
    </message>
    <message>
        <source>Записати як ...</source>
        <translation>Записать как ...</translation>
    </message>
    <message>
        <source>Вихід</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Вихід з середовища Truvex</source>
        <translation>Выход из среды Truvex</translation>
    </message>
    <message>
        <source>Таблиці істинності</source>
        <translation>Таблицы истинности</translation>
    </message>
    <message>
        <source>Побудова таблиці істинності|Побудова таблиці істинності за формулою</source>
        <translation>Построение таблицы истинности|Построение таблицы истинности по формуле</translation>
    </message>
    <message>
        <source>за формулою</source>
        <translation>по формуле</translation>
    </message>
    <message>
        <source>Побудова ДКНФ|Побудова ДКНФ за формулою</source>
        <translation>Построение СКНФ|Построение СКНФ по формуле</translation>
    </message>
    <message>
        <source>за таблицею</source>
        <translation>по таблице</translation>
    </message>
    <message>
        <source>Побудова ДКНФ|Побудова ДКНФ за таблицею істинності</source>
        <translation>Построение СКНФ|Построение СКНФ по таблице истинности</translation>
    </message>
    <message>
        <source>Побудова ДДНФ|Побудова ДДНФ за формулою</source>
        <translation>Построение СДНФ|Построение СДНФ по формуле</translation>
    </message>
    <message>
        <source>Побудова ДДНФ|Побудова ДДНФ за таблицею істинності</source>
        <translation>Построение СДНФ|Построение СДНФ по таблице истинности</translation>
    </message>
    <message>
        <source>&amp;Рівносильність</source>
        <translation>&amp;Равносильность</translation>
    </message>
    <message>
        <source>Рівносильність|Перевірка рівносильності двох формул</source>
        <translation>Равносильность|Проверка равносильности двух формул</translation>
    </message>
    <message>
        <source>&amp;Слідування</source>
        <translation>&amp;Следование</translation>
    </message>
    <message>
        <source>Логічне слідування</source>
        <translation>Логическое следование</translation>
    </message>
    <message>
        <source>Рівнянь</source>
        <translation>Уравнений</translation>
    </message>
    <message>
        <source>Система рівнянь|Система булевих рівнянь</source>
        <translation>Система уравнений|Система булевых уравнений</translation>
    </message>
    <message>
        <source>Функцій</source>
        <translation>Функций</translation>
    </message>
    <message>
        <source>Система булевих функцій: класи Поста, повнота|Система булевих функцій: класи Поста, повнота</source>
        <translation>Система булевых функций: классы Поста, полнота|Система булевых функций: классы Поста, полнота</translation>
    </message>
    <message>
        <source>Побудова КНФ</source>
        <translation>Построение КНФ</translation>
    </message>
    <message>
        <source>Побудова ДНФ</source>
        <translation>Построение ДНФ</translation>
    </message>
    <message>
        <source>Побудова КНФ і ДНФ</source>
        <translation>Построение КНФ и ДНФ</translation>
    </message>
    <message>
        <source>Мінімізація|Побудова мінімальних КНФ і ДНФ</source>
        <translation>Минимизация|Построение минимальных КНФ и ДНФ</translation>
    </message>
    <message>
        <source>Загальні настройки</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Загальні настройки|Загальні настройки контролю</source>
        <translation>Общие настройки|Общие настройки контроля</translation>
    </message>
    <message>
        <source>Настройки завдання</source>
        <translation>Настройки задания</translation>
    </message>
    <message>
        <source>Настройки завдання|Специфічні настройки завдання</source>
        <translation>Настройки задания|Специфические настройки задания</translation>
    </message>
    <message>
        <source>Виконати</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Виконати|Завантажити та пройти контроль</source>
        <translation>Выполнить|Загрузить и пройти контроль</translation>
    </message>
    <message>
        <source>Допомога</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <source>Допомога|Відкрити сторінки допомоги</source>
        <translation>Помощь|Открыть страницы справки</translation>
    </message>
    <message>
        <source>Про програму...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Про програму|Відомості про програму Truvex</source>
        <translation>О программе|Сведения о программе Truvex</translation>
    </message>
    <message>
        <source>Панель набору</source>
        <translation>Панель набора</translation>
    </message>
    <message>
        <source>Вирізати</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Вирізати (Ctrl+X)|Вирізати виділене в буфер обміну</source>
        <translation>Вырезать (Ctrl+X)|Вырезать выделенное в буфер обмена</translation>
    </message>
    <message>
        <source>Копіювати</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Копіювати (Ctrl+C)|Копіювати виділене в буфер обміну</source>
        <translation>Копировать (Ctrl+C)|Копировать выделенное в буфер обмена</translation>
    </message>
    <message>
        <source>Вставити</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Вставити (Ctrl+V)|Вставити з буфера обміну</source>
        <translation>Вставить (Ctrl+V)|Вставить из буфера обмена</translation>
    </message>
    <message>
        <source>Видалити</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Видалити (Del)|Видалити виділене</source>
        <translation>Удалить (Del)|Удалить выделенное</translation>
    </message>
    <message>
        <source>ДКНФ</source>
        <translation>СКНФ</translation>
    </message>
    <message>
        <source>ДДНФ</source>
        <translation>СДНФ</translation>
    </message>
    <message>
        <source>Truvex вже працює на цьому комп&apos;ютері. Друга копія програми закривається.</source>
        <translation>Truvex уже работает на этом компьютере. Вторая копия программы закрывается.</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Побудова</source>
        <translation>&amp;Построение</translation>
    </message>
    <message>
        <source>Система</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>&amp;Мінімізація</source>
        <translation>&amp;Минимизация</translation>
    </message>
    <message>
        <source>Контроль</source>
        <translation>Контроль</translation>
    </message>
    <message>
        <source>&amp;Допомога</source>
        <translation>&amp;Помощь</translation>
    </message>
    <message>
        <source>Мова</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Показати вікно</source>
        <translation>Показать окно</translation>
    </message>
    <message>
        <source>Файл і буфер обміну</source>
        <translation>Файл и буфер обмена</translation>
    </message>
    <message>
        <source>Інструменти</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source> під новим ім&apos;ям</source>
        <translation> под новым именем</translation>
    </message>
    <message>
        <source>ДНФ</source>
        <translation>ДНФ</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Допомога Truvex</source>
        <translation>Справка Truvex</translation>
    </message>
</context>
</TS>
