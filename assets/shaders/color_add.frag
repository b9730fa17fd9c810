uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 v_uv;
out vec4 o_color;
void main() {
    vec4 c = texture(_MainTex, v_uv);
    o_color = vec4(c.rgb + _Color.rgb * _Color.a, c.a);
}
